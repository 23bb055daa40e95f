#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/farm_policy.h"
#include "text/c_format.h"
#include "text/rounding.h"

namespace {
std::size_t at(int crop_number) {
    return static_cast<std::size_t>(crop_number - 1);
}
} // namespace

double farm_policy::whole_farm_premium_rate() {
    apply_sections_factor();

    // Insured acres and the guarantee at 65% per crop; liability of the whole-farm crops.
    std::array<double, 7> acres{};
    double total_liability = 0.0;
    for (int crop = 1; crop <= crop_count; ++crop) {
        if (!crop_rated(crop))
            continue;
        double yield_sum = 0.0;
        for (const insurance_unit& unit : units(crop)) {
            acres[at(crop)] += unit.acres * unit.share;
            yield_sum += unit.acres * unit.share * unit.aph_yield;
        }
        // A rated crop without acres has no guarantee per acre: 0.
        guarantee_65_per_acre[at(crop)] =
            acres[at(crop)] == 0.0 ? 0.0
                                   : round_to_places(price[at(crop)] * yield_sum / acres[at(crop)] * 0.65, 2);
        if (crop_in_whole_farm(crop))
            total_liability += guarantee_65_per_acre[at(crop)] * acres[at(crop)];
    }

    double expected_revenue = 0.0;
    double sub_sum = 0.0;
    double whole_farm_acres = 0.0;
    for (int crop = 1; crop <= 6; ++crop) {
        expected_revenue += yldbar[at(crop)] * price[at(crop)] * acres[at(crop)];
        sub_sum += acres[at(crop)] * sub[at(crop)];
        whole_farm_acres += acres[at(crop)];
    }
    // Without whole-farm acres there is nothing to average: both figures are 0.
    const double k = whole_farm_coverage_level / 100.0;
    whole_farm_guarantee_per_acre =
        whole_farm_acres == 0.0 ? 0.0 : round_to_places(k * expected_revenue / whole_farm_acres, 2);
    whole_farm_sub = whole_farm_acres == 0.0 ? 0.0 : sub_sum / whole_farm_acres;

    if (total_liability != 0.0) {
        for (int crop = 1; crop <= 6; ++crop)
            liability_share[at(crop)] =
                round_to_places(acres[at(crop)] * guarantee_65_per_acre[at(crop)] / total_liability, 4);
    } else {
        liability_share.fill(0.0);
    }

    const county_values county = lookup_county_values(data(), state_fips, county_fips);
    county_yield = county.county_yield;
    const int column = whole_farm_b_value_column(county.sd_east, county.mn_north);
    double raw_rate = 0.0;
    if (column != -1) {
        raw_rate = sum_whole_farm_terms(column);
    } else {
        int crops_in_whole_farm = 0;
        for (int crop = 1; crop <= crop_count; ++crop)
            if (crop_in_whole_farm(crop))
                ++crops_in_whole_farm;
        if (crops_in_whole_farm > 1)
            alert(c_format("Invalid b value index %ld", column));
    }
    return round_to_places(raw_rate, 4);
}
