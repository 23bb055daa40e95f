#include "fuzz/rated_figures_check.h"

#include "cli/figure_tables.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/json_check.h"
#include "model/farm_policy.h"
#include "model/policy_input_check.h"
#include "rating/checked_listings.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "risk/what_if.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check_shown(double value, const char* what) {
    FUZZ_CHECK(is_shown_figure(value), "%s %g shown", what, value);
}

// A shown premium is one someone can pay: its rate within 0..1 and within
// the liability once every load is on it.
void check_payable(double rate, double loaded_rate, const char* what) {
    FUZZ_CHECK(rate >= 0.0 && rate <= 1.0 && loaded_rate <= 1.0, "%s premium rate %g (loaded %g) shown", what,
               rate, loaded_rate);
}

bool has_non_finite_text(std::string_view line) {
    return line.find("inf") != std::string_view::npos || line.find("nan") != std::string_view::npos;
}

// A CSV field a spreadsheet would read as a number that is not one.
bool is_non_finite_field(std::string_view field) {
    if (!field.empty() && (field.front() == '-' || field.front() == '+'))
        field.remove_prefix(1);
    return field == "inf" || field == "nan" || field == "infinity" || field == "INF" || field == "NAN";
}

void check_csv(const std::string& text, const char* what) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(",\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view field(text.data() + start, end - start);
        FUZZ_CHECK(!is_non_finite_field(field), "%s: CSV field '%.*s'", what, static_cast<int>(field.size()),
                   field.data());
        start = end + 1;
    }
}

void check_json(const std::string& text, const char* what) {
    const std::string fault = json_fault(text);
    FUZZ_CHECK(fault.empty(), "%s: JSON %s:\n%s", what, fault.c_str(), text.c_str());
}

template <typename Write> void check_records(const Write& write, const char* what) {
    check_csv(write(output_format::csv), what);
    check_json(write(output_format::json), what);
}

// A listing rates more than its page (other acreages, other ticks), so it may
// meet a figure that is not finite; its checked road must then refuse it.
void check_listing(const checked_listing& listing, const char* what) {
    FUZZ_CHECK(!has_non_finite_text(listing.text) || !listing.shown(),
               "%s shows a figure that is not finite "
               "unnoticed:\n%s",
               what, listing.text.c_str());
}

bool first_dump_of(const reference_data& data, int state_fips) {
    static std::set<int> dumped;
    return &data != &builtin_reference_data() || dumped.insert(state_fips).second;
}

} // namespace

void check_every_rated_figure(farm_policy& policy, output_depth depth) {
    const bool everything = depth != output_depth::pages;
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    alert_sink& alerts = *policy.alerts;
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
            if (page.results.premiums_rated())
                check_payable(row->premium_rate, row->loaded_rate, "unit");
        }
        FUZZ_CHECK(!has_non_finite_text(page.results.rate_summary_line.value_or("")), "crop %d", crop);
        FUZZ_CHECK(!has_non_finite_text(page.results.averages_line), "crop %d", crop);
        // A crop without units shows no figure of its own: its records on a share of inputs.
        const int units = inputs.units(crop).count();
        if (units > 0 || everything)
            check_records(
                [&](output_format format) { return crop_page_records(page.results, crop, units, format); },
                "crop records");
        if (everything && page.problems.empty())
            check_listing(checked_crop_copy(inputs, &policy.derived, crop, data, alerts), "crop Copy");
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
        // A row without units shows a premium of 0 whatever its rate.
        if (row.premiums_rated && row.total_premium.value_or(0.0) != 0.0)
            check_payable(row.premium_rate, row.loaded_rate, row.label.c_str());
    }
    FUZZ_CHECK(!has_non_finite_text(page.figures.limited_line), "%s", page.figures.limited_line.c_str());
    FUZZ_CHECK(!has_non_finite_text(page.figures.status_line), "%s", page.figures.status_line.c_str());
    check_records([&](output_format format) { return whole_farm_page_records(page.figures, format); },
                  "whole-farm records");
    if (!everything)
        return;
    check_records(
        [&](output_format format) {
            std::vector<std::string> notices;
            std::vector<std::string> problems;
            return comparison_records_text(inputs, data, format, notices, problems);
        },
        "comparison records");
    check_records(
        [&](output_format format) {
            // A poor season, so that cells pay.
            what_if_season season = expected_season(inputs);
            for (const int crop : all_crops())
                season.crops[crop] = {inputs.price[crop] / 2.0, {what_if_yield::kind::percent_of_aph, 50.0}};
            std::vector<std::string> notices;
            std::vector<std::string> problems;
            return what_if_records_text(inputs, data, season, format, notices, problems);
        },
        "what-if records");
    if (page.problems.empty()) {
        check_listing(checked_whole_farm_copy(inputs, &policy.derived, data, alerts), "whole-farm Copy");
        if (first_dump_of(data, inputs.state_fips))
            check_listing(checked_b_value_dump(inputs, &policy.derived, data, alerts), "B Value Dump");
        if (depth == output_depth::acreage_loop)
            check_listing(checked_acreage_loop(inputs, &policy.derived, data, alerts), "Acreage Loop");
    }
    // The Test listing's patterns tick crops; its checked road refuses it when one of those is refused.
    check_listing(checked_combination_test(inputs, &policy.derived, 1, 3, data, alerts), "Test");
}
