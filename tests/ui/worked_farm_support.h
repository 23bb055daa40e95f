#pragma once

// The worked Illinois farm on the first document of a running application,
// for the Compare Coverage and quote tests.

#include "county/crops.h"
#include "tests/engine/fixtures.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/view/view_zavo_calc_2002.h"

// Adams County: the worked Corn units and one Soybeans unit, Corn units at
// 75%, the enterprise levels at 65%; the form shows it and every view hears.
inline void load_worked_farm(CMainFrame& frame) {
    CChildFrame& first = *frame.child_frames().front();
    farm_policy& policy = first.document()->policy;
    policy.inputs.state_fips = 17;
    policy.inputs.county_fips = 1;
    fixtures::load_whole_farm_example(policy);
    policy.inputs.coverage_level[crop_corn] = 75;
    policy.inputs.enterprise_coverage_level.fill(65);
    policy.refresh_county_values();
    first.view()->fill_from_policy();
    first.document()->notify_inputs_changed();
}
