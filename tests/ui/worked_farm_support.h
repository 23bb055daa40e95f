#pragma once

// The worked Illinois farm on the first document of a running application,
// for the Compare Coverage and quote tests.

#include "county/crops.h"
#include "model/memory_profile_store.h"
#include "support/data_directory.h"
#include "tests/engine/fixtures.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>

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

// The application on a data folder written from `files`, its first document
// holding the worked farm: the folder written once (initTestCase), the
// application started afresh for each test (init) and ended (cleanup).
class worked_farm_app {
public:
    explicit worked_farm_app(test_data::data_files files) : files_(std::move(files)) {}

    bool write_data() {
        return data_dir_.isValid() && test_data::write_data_directory(data_dir_.path().toStdString(), files_);
    }
    bool start() {
        store_ = std::make_unique<memory_profile_store>();
        app_ = std::make_unique<zavo_calc_2002_app>(*store_);
        if (!app_->init_instance({"--data", data_dir_.path()}))
            return false;
        load_worked_farm(app_->main_frame());
        return true;
    }
    void stop() {
        app_.reset();
        store_.reset();
    }

    zavo_calc_2002_app& app() const { return *app_; }
    CMainFrame& frame() const { return app_->main_frame(); }

private:
    test_data::data_files files_;
    QTemporaryDir data_dir_;
    std::unique_ptr<memory_profile_store> store_;
    std::unique_ptr<zavo_calc_2002_app> app_;
};
