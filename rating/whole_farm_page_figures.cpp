#include "rating/whole_farm_page_figures.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/rate.h"
#include "text/c_format.h"
#include "text/field_text.h"

namespace {

// Insured acres of a crop inside the whole-farm unit; 0 for a crop outside it.
double whole_farm_acres(const policy_rating& policy, int crop_number) {
    if (!policy.crop_in_whole_farm(crop_number))
        return 0.0;
    double acres = 0.0;
    for (const insurance_unit& unit : policy.inputs().units(crop_number))
        acres += unit.insured_acres();
    return acres;
}

std::string status_line(policy_rating& policy) {
    const county_values county = policy.county();
    policy.county_yield = county.county_yield;
    const int column = policy.whole_farm_b_value_column(county.sd_east, county.mn_north);
    return c_format("%d covwf=%d subwf=%lf aph=%lf,%lf,%lf per=%lf,%lf,%lf net=%lf,%lf,%lf", column,
                    policy.inputs().whole_farm_coverage_level, policy.whole_farm_sub,
                    policy.aph_bar_sections[crop_corn], policy.aph_bar_sections[crop_soybeans],
                    policy.aph_bar_sections[crop_spring_wheat], policy.liability_share[crop_corn],
                    policy.liability_share[crop_soybeans], policy.liability_share[crop_spring_wheat],
                    whole_farm_acres(policy, 1), whole_farm_acres(policy, 2), whole_farm_acres(policy, 3));
}

} // namespace

whole_farm_page_figures rate_whole_farm_in_place(policy_rating& policy) {
    whole_farm_page_figures figures;
    figures.availability =
        rating_availability_of(policy.data(), policy.inputs().state_fips, policy.inputs().county_fips);
    figures.missing_data = missing_for_whole_farm_page(figures.availability);
    figures.results = policy.compute_whole_farm_results();
    const whole_farm_results& results = figures.results;
    const bool crop_premiums = figures.availability.crop_premiums();
    const bool whole_farm_premium = figures.availability.whole_farm_premium();

    if (results.rate_limited && whole_farm_premium) {
        // The line compares the limited rate with the regression rate, which
        // is rated afresh here (and so may alert a second time).
        const double regression_rate = policy.whole_farm_premium_rate();
        figures.limited_line = c_format("Limited %.3f->%.3f", results.premium_rate, regression_rate);
    }

    for (const int c : all_crops()) {
        whole_farm_page_row& row = figures.crop_row(c);
        row.label = crop_display_name(c);
        row.guarantee_per_acre = policy.enterprise_guarantee_per_acre[c];
        row.premium_per_acre = policy.enterprise_premium_per_acre[c];
        if (policy.crop_rated(c))
            row.total_premium = policy.enterprise_premium[c];
        row.subsidy = results.enterprise_subsidy[c];
        row.producer_premium = results.enterprise_producer_premium[c];
        row.premiums_rated = crop_premiums;
    }
    whole_farm_page_row& farm = figures.farm_row();
    farm.label = "Whole Farm";
    farm.guarantee_per_acre = policy.whole_farm_guarantee_per_acre;
    farm.premium_per_acre = policy.whole_farm_premium_per_acre;
    farm.total_premium = results.total_premium;
    farm.subsidy = results.subsidy;
    farm.producer_premium = results.producer_premium;
    farm.premiums_rated = whole_farm_premium;

    figures.status_line = status_line(policy);
    return figures;
}

whole_farm_page_figures compute_whole_farm_page_figures(farm_policy& policy) {
    whole_farm_page_figures figures =
        rate_whole_farm(policy.inputs(), policy.derived(), policy.data(), policy.alerts());
    policy.derived() = figures.derived;
    return figures;
}

std::array<std::string, 5> whole_farm_page_row_texts(const whole_farm_page_row& row) {
    if (row.blank)
        return {};
    const auto& places = whole_farm_page_decimals;
    if (!row.premiums_rated)
        return {format_decimal_field(row.guarantee_per_acre, places[0]), {}, {}, {}, {}};
    return {format_decimal_field(row.guarantee_per_acre, places[0]),
            format_decimal_field(row.premium_per_acre, places[1]),
            row.total_premium ? format_decimal_field(*row.total_premium, places[2]) : std::string(),
            format_decimal_field(row.subsidy, places[3]),
            format_decimal_field(row.producer_premium, places[4])};
}
