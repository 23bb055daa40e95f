#include "county/crops.h"
#include "model/policy_rating.h"
#include "rating/crop_results.h"
#include "rating/whole_farm_results.h"
#include "text/rounding.h"

#include <tuple>

namespace {

// The arg_maximum factor is the single-precision 0.85.
constexpr double arg_maximum_factor = static_cast<double>(0.85f);

// Share of the crops' own rates below which the whole-farm rate may not fall,
// by the number of crops in the whole-farm unit.
double minimum_rate_factor(int crops) {
    switch (crops) {
    case 2:
        return 0.5;
    case 3:
        return 0.475;
    case 4:
        return 0.45;
    case 5:
        return 0.425;
    default:
        return 0.4;
    }
}

} // namespace

whole_farm_results policy_rating::compute_whole_farm_results() {
    whole_farm_results results;
    per_crop<double> acres{};
    double whole_farm_acres = 0.0;
    enterprise_premium_per_acre.fill(0.0);
    enterprise_premium.fill(0.0);

    for (const int crop : all_crops()) {
        if (!crop_rated(crop)) {
            // A crop that is not rated has no guarantee.
            enterprise_guarantee_per_acre[crop] = 0.0;
            continue;
        }
        build_enterprise_unit(crop);
        const double per_acre = round_to_places(
            enterprise_premium_rate(crop) * enterprise_guarantee_per_acre[crop] * pp_factor_enterprise(crop),
            2);
        const bool in_whole_farm = crop_in_whole_farm(crop);
        for (const insurance_unit& unit : inputs().units(crop)) {
            const double w = unit.insured_acres();
            acres[crop] += w;
            if (in_whole_farm)
                whole_farm_acres += w;
            results.mean_aph_yield[crop] += w * unit.aph_yield;
            enterprise_premium[crop] += round_to_places(unit.unit_factor(crop) * per_acre * w, 0);
        }
        // A crop whose units carry no acres has no premium per acre: 0.
        if (!inputs().units(crop).empty())
            enterprise_premium_per_acre[crop] =
                acres[crop] == 0.0 ? 0.0 : round_to_places(enterprise_premium[crop] / acres[crop], 2);
    }

    for (const int crop : all_crops())
        if (acres[crop] != 0.0)
            results.mean_aph_yield[crop] = results.mean_aph_yield[crop] / acres[crop];

    std::tie(results.arg_minimum, results.arg_maximum) = arg_range(acres, whole_farm_acres);

    for (const int crop : all_crops()) {
        const double share = subsidy_rate(inputs().enterprise_coverage_level[crop]);
        results.enterprise_subsidy[crop] = 0.0;
        if (crop_rated(crop)) {
            for (const insurance_unit& unit : inputs().units(crop)) {
                const double unit_premium =
                    round_to_places(enterprise_premium_per_acre[crop] * unit.acres * unit.share, 0);
                results.enterprise_subsidy[crop] += round_to_places(unit_premium * share, 0);
            }
        }
        results.enterprise_producer_premium[crop] =
            enterprise_premium[crop] - results.enterprise_subsidy[crop];
    }

    results.premium_rate = whole_farm_premium_rate();
    results.rate_limited = apply_whole_farm_minimum_rate(acres, results.premium_rate);

    const double per_acre = round_to_places(
        whole_farm_pp_factor(acres) * (whole_farm_guarantee_per_acre * results.premium_rate), 2);
    const double share = subsidy_rate(inputs().whole_farm_coverage_level);
    for (const int crop : all_crops()) {
        if (!crop_in_whole_farm(crop))
            continue;
        for (const insurance_unit& unit : inputs().units(crop)) {
            const double w = unit.insured_acres();
            const double unit_premium = round_to_places(per_acre * unit.unit_factor(crop) * w, 0);
            results.total_premium += unit_premium;
            results.subsidy += round_to_places(unit_premium * share, 0);
        }
    }
    // Without whole-farm acres there is no premium per acre: 0.
    whole_farm_premium_per_acre =
        whole_farm_acres == 0.0 ? 0.0 : round_to_places(results.total_premium / whole_farm_acres, 2);
    results.producer_premium = results.total_premium - results.subsidy;
    return results;
}

std::pair<double, double> policy_rating::arg_range(const per_crop<double>& acres, double total_acres) const {
    // Without whole-farm acres there is no guarantee per acre: both bounds are 0.
    if (total_acres == 0.0)
        return {0.0, 0.0};
    double expected_revenue = 0.0;
    for (const int crop : whole_farm_crops())
        expected_revenue += yldbar[crop] * inputs().price[crop] * acres[crop];
    return {round_to_places(0.65 * expected_revenue / total_acres, 2),
            arg_maximum_factor * expected_revenue / total_acres};
}

bool policy_rating::apply_whole_farm_minimum_rate(const per_crop<double>& acres, double& rate) {
    int crops = 0;
    for (const int crop : all_crops())
        if (crop_in_whole_farm(crop))
            ++crops;
    if (crops < 2)
        return false;

    double rounded_products = 0.0; // S
    double crop_acres = 0.0;       // T
    for (const int crop : all_crops()) {
        if (!crop_in_whole_farm(crop))
            continue;
        // The rate is the same for every unit of the crop; it is formed once.
        const double crop_rate =
            inputs().units(crop).empty() ? 0.0 : round_to_places(whole_farm_crop_premium_rate(crop), 4);
        for (const insurance_unit& unit : inputs().units(crop))
            rounded_products += round_to_places(crop_rate * unit.acres * unit.share, 0);
        crop_acres += acres[crop];
    }
    // Crops without acres give no mean rate: S / T counts as 0 and so does the minimum.
    const double mean_rate = crop_acres == 0.0 ? 0.0 : rounded_products / crop_acres;
    const double minimum = round_to_places(mean_rate * minimum_rate_factor(crops), 4);
    if (rate < minimum) {
        rate = minimum;
        return true;
    }
    return false;
}
