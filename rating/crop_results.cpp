#include "rating/crop_results.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/rate.h"
#include "text/c_format.h"
#include "text/rounding.h"

namespace {

constexpr int page_rows = 7;

// The prevented-planting factor, times the unit factor the crop's page edits.
double premium_factor(const policy_rating& policy, int crop_number, const insurance_unit& unit) {
    return policy.pp_factor(crop_number) * unit.unit_factor(crop_number);
}

} // namespace

double subsidy_rate(int coverage_level) {
    if (coverage_level < 75)
        return 0.59;
    if (coverage_level < 80)
        return 0.55;
    if (coverage_level < 85)
        return 0.48;
    return 0.38;
}

row_results compute_unit_results(policy_rating& policy, int crop_number, const insurance_unit& unit) {
    row_results row;
    if (!is_crop_number(crop_number))
        return row;
    const int coverage = policy.inputs().coverage_level[crop_number];
    row.revenue_guarantee =
        round_to_places(coverage / 100.0 * policy.inputs().price[crop_number] * unit.aph_yield, 2);
    const double factor = premium_factor(policy, crop_number, unit);
    row.premium_per_acre =
        round_to_places(policy.premium_rate_of_unit(crop_number, unit) * row.revenue_guarantee * factor, 2);
    // The optional-unit load acts on the unrounded total, after the per-acre figure is rounded.
    double total = row.premium_per_acre * unit.acres * unit.share;
    unit.apply_optional_load(crop_number, total);
    row.total_premium = round_to_places(total, 0);
    row.subsidy = round_to_places(row.total_premium * subsidy_rate(coverage), 0);
    row.producer_premium = row.total_premium - row.subsidy;
    return row;
}

crop_page_results rate_crop_page_in_place(policy_rating& policy, int crop_number) {
    crop_page_results page;
    page.availability =
        rating_availability_of(policy.data(), policy.inputs().state_fips, policy.inputs().county_fips);
    page.missing_data = missing_for_crop_page(page.availability);
    if (!is_crop_number(crop_number))
        return page;
    const unit_list& units = policy.inputs().units(crop_number);

    int row = 0;
    for (const insurance_unit& unit : units) {
        if (row == page_rows)
            break;
        page.rows[static_cast<std::size_t>(row++)] = compute_unit_results(policy, crop_number, unit);
    }

    if (const insurance_unit* first_unit = units.head()) {
        const double enterprise = policy.enterprise_premium_rate(crop_number);
        const double premium = policy.premium_rate_of_unit(crop_number, *first_unit);
        const double factor = policy.pp_factor(crop_number);
        page.rate_summary_line =
            page.premiums_rated()
                ? c_format("CtyYld=%lf ppfactc=%lf Premium1=%lf Ent Prem=%lf",
                           policy.county_yield[crop_number], factor, premium, enterprise)
                : c_format("CtyYld=%lf ppfactc=%lf Premium1= Ent Prem=", policy.county_yield[crop_number],
                           factor);
    }
    page.averages_line = c_format("aph_bar=%lf yldbar=%lf sub=%lf", policy.aph_bar[crop_number],
                                  policy.yldbar[crop_number], policy.sub[crop_number]);
    return page;
}

crop_page_results compute_crop_page_results(farm_policy& policy, int crop_number) {
    crop_page_results page =
        rate_crop_page(policy.inputs(), policy.derived(), crop_number, policy.data(), policy.alerts());
    policy.derived() = page.derived;
    return page;
}
