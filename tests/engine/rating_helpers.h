#pragma once

// Short forms of rating sequences the engine tests repeat: a document's pages
// as the desktop rates them, and the steps of one rating on their own.

#include "county/county_lookup.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "rating/crop_results.h"
#include "rating/enterprise_unit.h"
#include "rating/rate.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_combination.h"
#include "rating/whole_farm_page_figures.h"
#include "rating/whole_farm_premium.h"

#include <string>

namespace fixtures {

// --- a document's pages ---

// The crop page as a document shows it: rated from the record the document
// holds, whose record it then becomes.
inline crop_page_results show_crop_page(farm_policy& policy, int crop_number) {
    crop_page_results page =
        rate_crop_page(policy.inputs, policy.derived, crop_number, *policy.data, *policy.alerts);
    policy.derived = page.derived;
    return page;
}

inline whole_farm_page_figures show_whole_farm_page(farm_policy& policy) {
    whole_farm_page_figures page =
        rate_whole_farm(policy.inputs, policy.derived, *policy.data, *policy.alerts);
    policy.derived = page.derived;
    return page;
}

// The whole-farm unit rated from the document's record, which the rating's
// record then replaces.
inline whole_farm_results rate_whole_farm_unit_of(farm_policy& policy) {
    whole_farm_rating rating =
        rate_whole_farm_unit(frame_of(policy.inputs, *policy.data, *policy.alerts), policy.derived);
    policy.derived = rating.derived;
    return rating.results;
}

// What the crop page shows for the crop's first unit.
inline row_results first_unit_row(const farm_policy& policy, int crop_number) {
    return rate_crop_page(policy.inputs, crop_number, *policy.data, *policy.alerts).rows[0].value();
}

// --- steps of a rating ---

inline county_values county_of(const farm_policy& policy) {
    return lookup_county_values(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips);
}

inline crop_questions crops_of(const farm_policy& policy) {
    return ask_crop_questions(policy.inputs, county_of(policy));
}

// The crop's enterprise unit as a rating left it in `record`.
inline enterprise_unit enterprise_unit_in(const policy_derived& record, int crop_number) {
    return {record.aph_bar[crop_number], record.yldbar[crop_number], record.county_yield_max[crop_number],
            record.sub[crop_number], record.enterprise_guarantee_per_acre[crop_number]};
}

// `record` with the enterprise unit of every rated crop written into it.
inline policy_derived with_rated_crops_units(const farm_policy& policy, policy_derived record) {
    const crop_questions crops = crops_of(policy);
    for (const int crop : all_crops()) {
        if (!crops.rated[crop])
            continue;
        const enterprise_unit unit = build_enterprise_unit(policy.inputs, crop);
        record.aph_bar[crop] = unit.aph_bar;
        record.yldbar[crop] = unit.yldbar;
        record.county_yield_max[crop] = unit.county_yield_max;
        record.sub[crop] = unit.sub;
        record.enterprise_guarantee_per_acre[crop] = unit.guarantee_per_acre;
    }
    return record;
}

} // namespace fixtures
