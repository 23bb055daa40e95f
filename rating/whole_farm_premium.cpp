#include "rating/whole_farm_premium.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "rating/derived_record.h"
#include "rating/enterprise_unit.h"
#include "rating/premium_rules.h"
#include "rating/rating_frame.h"
#include "rating/single_crop_rates.h"
#include "rating/whole_farm_rate.h"
#include "text/rounding.h"

#include <utility>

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

// (arg_minimum, arg_maximum)
std::pair<double, double> arg_range(const rating_frame& frame, const per_crop<double>& yldbar,
                                    const per_crop<double>& acres, double total_acres) {
    // Without whole-farm acres there is no guarantee per acre: both bounds are 0.
    if (total_acres == 0.0)
        return {0.0, 0.0};
    double expected_revenue = 0.0;
    for (const int crop : whole_farm_crops())
        expected_revenue += yldbar[crop] * frame.inputs.price[crop] * acres[crop];
    return {round_to_places(0.65 * expected_revenue / total_acres, 2),
            arg_maximum_factor * expected_revenue / total_acres};
}

// The least whole-farm rate: a share of the crops' own whole-farm crop rates,
// acre-weighted; none for a unit of fewer than two crops.
struct minimum_rate {
    bool applies = false;
    double rate = 0.0;
};
minimum_rate whole_farm_minimum_rate(const rating_frame& frame, const per_crop<enterprise_unit>& units,
                                     const per_crop<double>& r, const per_crop<double>& acres) {
    int crops = 0;
    for (const int crop : all_crops())
        if (frame.place.crops.in_whole_farm[crop])
            ++crops;
    if (crops < 2)
        return {};

    double rounded_products = 0.0; // S
    double crop_acres = 0.0;       // T
    for (const int crop : all_crops()) {
        if (!frame.place.crops.in_whole_farm[crop])
            continue;
        // The rate is the same for every unit of the crop; it is formed once.
        const unit_list& list = frame.inputs.units(crop);
        const double crop_rate =
            list.empty()
                ? 0.0
                : round_to_places(whole_farm_crop_premium_rate(frame, crop, units[crop], r[crop]), 4);
        for (const insurance_unit& unit : list)
            rounded_products += round_to_places(crop_rate * unit.acres * unit.share, 0);
        crop_acres += acres[crop];
    }
    // Crops without acres give no mean rate: S / T counts as 0 and so does the minimum.
    const double mean_rate = crop_acres == 0.0 ? 0.0 : rounded_products / crop_acres;
    return {true, round_to_places(mean_rate * minimum_rate_factor(crops), 4)};
}

} // namespace

whole_farm_rating rate_whole_farm_unit(const rating_frame& frame, const policy_derived& start) {
    const policy_inputs& inputs = frame.inputs;
    whole_farm_rating rating;
    whole_farm_results& results = rating.results;
    policy_derived d = start;
    record_county_yields(d, frame.place.county.county_yield);
    per_crop<double> enterprise_premium{};
    per_crop<double> enterprise_premium_per_acre{};

    per_crop<enterprise_unit> units{};
    per_crop<double> r{};
    per_crop<double> acres{};
    double whole_farm_acres = 0.0;
    for (const int crop : all_crops()) {
        if (!frame.place.crops.rated[crop]) {
            // A crop that is not rated has no guarantee.
            record_crop_not_rated(d, crop);
            continue;
        }
        const enterprise_unit& unit_of_crop = units[crop] = build_enterprise_unit(inputs, crop);
        record_enterprise_unit(d, crop, unit_of_crop);
        r[crop] = aph_bar_sections(crop, unit_of_crop.aph_bar, inputs.sections[crop]);

        const double rate = results.enterprise_premium_rate[crop] =
            enterprise_premium_rate(frame, crop, unit_of_crop, r[crop]);
        const double per_acre =
            round_to_places(rate * unit_of_crop.guarantee_per_acre * pp_factor_enterprise(inputs, crop), 2);
        const bool in_whole_farm = frame.place.crops.in_whole_farm[crop];
        for (const insurance_unit& unit : inputs.units(crop)) {
            const double w = unit.insured_acres();
            acres[crop] += w;
            if (in_whole_farm)
                whole_farm_acres += w;
            results.mean_aph_yield[crop] += w * unit.aph_yield;
            enterprise_premium[crop] += round_to_places(unit.unit_factor(crop) * per_acre * w, 0);
        }
        // A crop whose units carry no acres has no premium per acre: 0.
        if (!inputs.units(crop).empty())
            enterprise_premium_per_acre[crop] =
                acres[crop] == 0.0 ? 0.0 : round_to_places(enterprise_premium[crop] / acres[crop], 2);
    }

    for (const int crop : all_crops())
        if (acres[crop] != 0.0)
            results.mean_aph_yield[crop] = results.mean_aph_yield[crop] / acres[crop];

    std::tie(results.arg_minimum, results.arg_maximum) = arg_range(frame, d.yldbar, acres, whole_farm_acres);

    for (const int crop : all_crops()) {
        const double share = subsidy_rate(inputs.enterprise_coverage_level[crop]);
        results.enterprise_subsidy[crop] = 0.0;
        if (frame.place.crops.rated[crop]) {
            for (const insurance_unit& unit : inputs.units(crop)) {
                const double unit_premium =
                    round_to_places(enterprise_premium_per_acre[crop] * unit.acres * unit.share, 0);
                results.enterprise_subsidy[crop] += round_to_places(unit_premium * share, 0);
            }
        }
        results.enterprise_producer_premium[crop] =
            enterprise_premium[crop] - results.enterprise_subsidy[crop];
    }

    whole_farm_regression regression = rate_whole_farm_regression(frame, d);
    d = std::move(regression.derived);
    results.premium_rate = regression.rate;
    const minimum_rate minimum = whole_farm_minimum_rate(frame, units, r, acres);
    if (minimum.applies && results.premium_rate < minimum.rate) {
        results.premium_rate = minimum.rate;
        results.rate_limited = true;
    }

    const double per_acre =
        round_to_places(whole_farm_pp_factor(inputs, frame.place.crops.in_whole_farm, acres) *
                            (d.whole_farm_guarantee_per_acre * results.premium_rate),
                        2);
    const double share = subsidy_rate(inputs.whole_farm_coverage_level);
    for (const int crop : all_crops()) {
        if (!frame.place.crops.in_whole_farm[crop])
            continue;
        for (const insurance_unit& unit : inputs.units(crop)) {
            const double w = unit.insured_acres();
            const double unit_premium = round_to_places(per_acre * unit.unit_factor(crop) * w, 0);
            results.total_premium += unit_premium;
            results.subsidy += round_to_places(unit_premium * share, 0);
        }
    }
    // Without whole-farm acres there is no premium per acre: 0.
    record_premiums(d, enterprise_premium, enterprise_premium_per_acre,
                    whole_farm_acres == 0.0 ? 0.0
                                            : round_to_places(results.total_premium / whole_farm_acres, 2));
    results.producer_premium = results.total_premium - results.subsidy;
    rating.derived = std::move(d);
    return rating;
}
