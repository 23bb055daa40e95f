#include "fuzz/rated_figures_check.h"

#include "county/crops.h"
#include "fuzz/fuzz_check.h"
#include "model/farm_policy.h"
#include "model/policy_input_check.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"

#include <string>

namespace {

void check_shown(double value, const char* what) {
    FUZZ_CHECK(is_shown_figure(value), "%s %g shown", what, value);
}

bool has_non_finite_text(const std::string& line) {
    return line.find("inf") != std::string::npos || line.find("nan") != std::string::npos;
}

} // namespace

void check_every_rated_figure(farm_policy& policy, bool listings) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    alert_sink& alerts = *policy.alerts;
    // As a document's pages: each rates from the record the one before left.
    for (const int crop : all_crops()) {
        const checked_crop_page page = rate_checked_crop_page(inputs, policy.derived, crop, data, alerts);
        if (page.rated)
            policy.derived = page.results.derived;
        for (const auto& row : page.results.rows) {
            if (!row)
                continue;
            check_shown(row->revenue_guarantee, "revenue guarantee");
            check_shown(row->premium_per_acre, "premium per acre");
            check_shown(row->total_premium, "total premium");
            check_shown(row->subsidy, "subsidy");
            check_shown(row->producer_premium, "producer premium");
        }
        FUZZ_CHECK(!has_non_finite_text(page.results.rate_summary_line.value_or("")), "crop %d", crop);
        FUZZ_CHECK(!has_non_finite_text(page.results.averages_line), "crop %d", crop);
        if (listings && page.problems.empty()) {
            crop_copy_text(inputs, crop, data, alerts);
        }
    }
    const checked_whole_farm_page page = rate_checked_whole_farm_page(inputs, policy.derived, data, alerts);
    if (page.rated)
        policy.derived = page.figures.derived;
    for (const whole_farm_page_row& row : page.figures.rows) {
        if (row.blank)
            continue;
        check_shown(row.guarantee_per_acre, "guarantee");
        check_shown(row.premium_per_acre, "premium per acre");
        check_shown(row.total_premium.value_or(0.0), "total premium");
        check_shown(row.subsidy, "subsidy");
        check_shown(row.producer_premium, "producer premium");
    }
    FUZZ_CHECK(!has_non_finite_text(page.figures.limited_line), "%s", page.figures.limited_line.c_str());
    FUZZ_CHECK(!has_non_finite_text(page.figures.status_line), "%s", page.figures.status_line.c_str());
    // The listings run only where the page rated; they must not fail.
    if (listings && page.problems.empty()) {
        whole_farm_copy_text(inputs, policy.derived, data, alerts);
        combination_test_text(inputs, policy.derived, 1, 3, data, alerts);
        acreage_loop_text(inputs, policy.derived, data, alerts);
        b_value_dump_text(inputs, policy.derived, data, alerts);
    }
}
