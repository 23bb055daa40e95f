#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_rating.h"
#include "rating/whole_farm_terms.h"
#include "text/c_format.h"
#include "text/rounding.h"

double policy_rating::whole_farm_premium_rate() {
    apply_sections_factor();

    // Insured acres and the guarantee at 65% per crop; liability of the whole-farm crops.
    per_crop<double> acres{};
    double total_liability = 0.0;
    for (const int crop : all_crops()) {
        if (!crop_rated(crop))
            continue;
        double yield_sum = 0.0;
        for (const insurance_unit& unit : inputs().units(crop)) {
            acres[crop] += unit.insured_acres();
            yield_sum += unit.insured_acres() * unit.aph_yield;
        }
        // A rated crop without acres has no guarantee per acre: 0.
        guarantee_65_per_acre[crop] =
            acres[crop] == 0.0 ? 0.0
                               : round_to_places(inputs().price[crop] * yield_sum / acres[crop] * 0.65, 2);
        if (crop_in_whole_farm(crop))
            total_liability += guarantee_65_per_acre[crop] * acres[crop];
    }

    double expected_revenue = 0.0;
    double sub_sum = 0.0;
    double whole_farm_acres = 0.0;
    for (const int crop : whole_farm_crops()) {
        expected_revenue += yldbar[crop] * inputs().price[crop] * acres[crop];
        sub_sum += acres[crop] * sub[crop];
        whole_farm_acres += acres[crop];
    }
    // Without whole-farm acres there is nothing to average: both figures are 0.
    const double k = inputs().whole_farm_coverage_level / 100.0;
    whole_farm_guarantee_per_acre =
        whole_farm_acres == 0.0 ? 0.0 : round_to_places(k * expected_revenue / whole_farm_acres, 2);
    whole_farm_sub = whole_farm_acres == 0.0 ? 0.0 : sub_sum / whole_farm_acres;

    if (total_liability != 0.0) {
        for (const int crop : whole_farm_crops())
            liability_share[crop] =
                round_to_places(acres[crop] * guarantee_65_per_acre[crop] / total_liability, 4);
    } else {
        liability_share.fill(0.0);
    }

    const county_values county = this->county();
    county_yield = county.county_yield;
    const int column = whole_farm_b_value_column(county.sd_east, county.mn_north);
    double raw_rate = 0.0;
    if (column != -1) {
        raw_rate = sum_whole_farm_terms(column);
    } else {
        alert_missing_whole_farm_column(*this, column);
    }
    return round_to_places(raw_rate, 4);
}

void alert_missing_whole_farm_column(const policy_rating& policy, int column) {
    int crops_in_whole_farm = 0;
    for (const int crop : all_crops())
        if (policy.crop_in_whole_farm(crop))
            ++crops_in_whole_farm;
    if (crops_in_whole_farm > 1)
        policy.alert(c_format("Invalid b value index %ld", column));
}
