/*
 * Rates the whole-farm unit in steps. enterprise_premiums_of rates each rated crop's enterprise
 * unit and sums its acres, premiums and acre-weighted APH. with_enterprise_units writes these into
 * a copy of `start`. arg_and_subsidies_of gives the ARG bounds and the enterprise subsidies.
 * limited_rate_of rates the regression and raises it to a minimum drawn from the crops' own
 * whole-farm rates. whole_farm_premium_of turns the rate into unit premiums, subsidy and producer
 * premium, and records the premiums. rate_whole_farm_unit runs these steps in that order and
 * gathers the results.
 */
#include "rating/whole_farm_premium.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "rating/derived_record.h"
#include "rating/premium_rules.h"
#include "rating/rating_frame.h"
#include "rating/single_crop_rates.h"
#include "rating/whole_farm_rate.h"
#include "text/rounding.h"

#include <algorithm>
#include <utility>

namespace {

// The arg_maximum factor is the single-precision 0.85.
constexpr double arg_maximum_factor = static_cast<double>(0.85f);

// Share of the crops' own rates below which the whole-farm rate may not fall,
// by the number of crops in the whole-farm unit.
double minimum_rate_factor(int crops) {
    // Example: three crops give 0.475. Six or more fall to the default of 0.4; fewer than two
    // never reach here.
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

// The least whole-farm rate: a share of the crops' own whole-farm crop rates,
// acre-weighted; none for a unit of fewer than two crops.
struct minimum_rate {
    bool applies = false;
    double rate = 0.0;
};
minimum_rate whole_farm_minimum_rate(const rating_frame& frame, const enterprise_premiums& enterprise) {
    const crop_questions& crops = frame.place.crops;
    const int count = crops_in_whole_farm_unit(crops);
    // A unit of one crop or none has no minimum, so applies stays false.
    if (count < 2)
        return {};

    double rounded_products = 0.0; // S
    double crop_acres = 0.0;       // T
    for (const int crop : all_crops()) {
        if (!crops.in_whole_farm[crop])
            continue;
        // The rate is the same for every unit of the crop; it is formed once.
        const unit_list& list = frame.inputs.units(crop);
        const double crop_rate =
            list.empty() ? 0.0
                         : round_to_places(whole_farm_crop_premium_rate(frame, crop, enterprise.units[crop],
                                                                        enterprise.r[crop]),
                                           4);
        for (const insurance_unit& unit : list)
            rounded_products += round_to_places(crop_rate * unit.acres * unit.share, 0);
        crop_acres += enterprise.acres[crop];
    }
    // Crops without acres give no mean rate: S / T counts as 0 and so does the minimum.
    const double mean_rate = crop_acres == 0.0 ? 0.0 : rounded_products / crop_acres;
    // Example: S = 40 and T = 1000 give a mean of 0.04; with three crops, 0.04 × 0.475 = 0.019.
    return {true, round_to_places(mean_rate * minimum_rate_factor(count), 4)};
}

// `start` with the county's yields and every crop's enterprise unit written;
// a crop that is not rated has no guarantee.
policy_derived with_enterprise_units(const rating_frame& frame, const policy_derived& start,
                                     const enterprise_premiums& enterprise) {
    // Works on a copy; `start` itself is left unchanged.
    policy_derived record = start;
    record_county_yields(record, frame.place.county.county_yield);
    for (const int crop : all_crops()) {
        if (frame.place.crops.rated[crop])
            record_enterprise_unit(record, crop, enterprise.units[crop]);
        else
            record_crop_not_rated(record, crop);
    }
    return record;
}

} // namespace

enterprise_premiums enterprise_premiums_of(const rating_frame& frame) {
    const policy_inputs& inputs = frame.inputs;
    enterprise_premiums e;
    for (const int crop : all_crops()) {
        if (!frame.place.crops.rated[crop])
            continue;
        // The unit is stored in `e` first, and the reference then reads that stored copy.
        const enterprise_unit& unit_of_crop = e.units[crop] = build_enterprise_unit(inputs, crop);
        e.r[crop] = aph_bar_sections(crop, unit_of_crop.aph_bar, inputs.sections[crop]);
        const double rate = e.rate[crop] = enterprise_premium_rate(frame, crop, unit_of_crop, e.r[crop]);
        const double pp = pp_factor_enterprise(inputs, crop);
        // The premium per acre is rounded to cents. Example: rate 0.05 × guarantee 400 × pp 1 =
        // 20.00.
        const double per_acre = round_to_places(rate * unit_of_crop.guarantee_per_acre * pp, 2);
        const bool in_whole_farm = frame.place.crops.in_whole_farm[crop];
        for (const insurance_unit& unit : inputs.units(crop)) {
            const double w = unit.insured_acres();
            e.acres[crop] += w;
            if (in_whole_farm)
                e.whole_farm_acres += w;
            e.mean_aph_yield[crop] += w * unit.aph_yield;
            // Each unit's premium is rounded to whole dollars before it is summed. Example: factor
            // 1.1 × 20.00 × 80 acres = 1760.
            e.premium[crop] += round_to_places(unit.unit_factor(crop) * per_acre * w, 0);
            // The loaded rate is the largest over the crop's units; it stays 0 for a crop without
            // units.
            e.loaded_rate[crop] = std::max(e.loaded_rate[crop], rate * pp * unit.unit_factor(crop));
        }
        // A crop whose units carry no acres has no premium per acre: 0.
        if (!inputs.units(crop).empty())
            e.premium_per_acre[crop] =
                e.acres[crop] == 0.0 ? 0.0 : round_to_places(e.premium[crop] / e.acres[crop], 2);
    }
    // Turns the weighted sum into an acre-weighted mean. A crop with no acres keeps its sum, which
    // is then 0.
    for (const int crop : all_crops())
        if (e.acres[crop] != 0.0)
            e.mean_aph_yield[crop] = e.mean_aph_yield[crop] / e.acres[crop];
    return e;
}

arg_and_subsidies arg_and_subsidies_of(const rating_frame& frame, const per_crop<double>& yldbar,
                                       const enterprise_premiums& enterprise) {
    const policy_inputs& inputs = frame.inputs;
    arg_and_subsidies figures;
    // Without whole-farm acres there is no guarantee per acre: both bounds are 0.
    if (enterprise.whole_farm_acres != 0.0) {
        double expected_revenue = 0.0;
        for (const int crop : whole_farm_crops())
            expected_revenue += yldbar[crop] * inputs.price[crop] * enterprise.acres[crop];
        // The lower bound is 65% of expected revenue per whole-farm acre, rounded to cents.
        // Example: 400000 over 1000 acres gives 260.00.
        figures.arg_minimum = round_to_places(0.65 * expected_revenue / enterprise.whole_farm_acres, 2);
        // The upper bound is not rounded. It uses the single-precision factor, so it differs
        // slightly from 0.85 × 400 = 340.
        figures.arg_maximum = arg_maximum_factor * expected_revenue / enterprise.whole_farm_acres;
    }

    for (const int crop : all_crops()) {
        const double share = subsidy_rate(inputs.enterprise_coverage_level[crop]);
        if (frame.place.crops.rated[crop]) {
            for (const insurance_unit& unit : inputs.units(crop)) {
                // This unit premium is formed from acres × share, not insured acres, and each
                // unit's subsidy is rounded on its own. An unrated crop gets a subsidy of 0.
                const double unit_premium =
                    round_to_places(enterprise.premium_per_acre[crop] * unit.acres * unit.share, 0);
                figures.subsidy[crop] += round_to_places(unit_premium * share, 0);
            }
        }
        figures.producer_premium[crop] = enterprise.premium[crop] - figures.subsidy[crop];
    }
    return figures;
}

limited_rate limited_rate_of(const rating_frame& frame, const policy_derived& record,
                             const enterprise_premiums& enterprise) {
    whole_farm_regression regression = rate_whole_farm_regression(frame, record);
    limited_rate limited{regression.rate, false, std::move(regression.derived)};
    const minimum_rate minimum = whole_farm_minimum_rate(frame, enterprise);
    // A rate equal to the minimum is not counted as limited.
    if (minimum.applies && limited.rate < minimum.rate) {
        limited.rate = minimum.rate;
        limited.limited = true;
    }
    return limited;
}

whole_farm_premium whole_farm_premium_of(const rating_frame& frame, const policy_derived& record, double rate,
                                         const enterprise_premiums& enterprise) {
    const policy_inputs& inputs = frame.inputs;
    const per_crop<bool>& in_whole_farm = frame.place.crops.in_whole_farm;
    whole_farm_premium premium;
    const double pp = whole_farm_pp_factor(inputs, in_whole_farm, enterprise.acres);
    // Example: pp 1 × guarantee 300 × rate 0.04 gives 12.00 per acre.
    const double per_acre = round_to_places(pp * (record.whole_farm_guarantee_per_acre * rate), 2);
    const double share = subsidy_rate(inputs.whole_farm_coverage_level);
    for (const int crop : all_crops()) {
        if (!in_whole_farm[crop])
            continue;
        for (const insurance_unit& unit : inputs.units(crop)) {
            const double w = unit.insured_acres();
            const double unit_premium = round_to_places(per_acre * unit.unit_factor(crop) * w, 0);
            // Like the enterprise loaded rate, this is the largest over the units in the unit.
            premium.loaded_rate = std::max(premium.loaded_rate, rate * pp * unit.unit_factor(crop));
            premium.total += unit_premium;
            premium.subsidy += round_to_places(unit_premium * share, 0);
        }
    }
    premium.producer_premium = premium.total - premium.subsidy;
    // The premiums are recorded on the record left by the regression, not on the `record` passed
    // in before it.
    premium.derived = record;
    // Without whole-farm acres there is no premium per acre: 0.
    record_premiums(premium.derived, enterprise.premium, enterprise.premium_per_acre,
                    enterprise.whole_farm_acres == 0.0
                        ? 0.0
                        : round_to_places(premium.total / enterprise.whole_farm_acres, 2));
    return premium;
}

whole_farm_rating rate_whole_farm_unit(const rating_frame& frame, const policy_derived& start) {
    // The order matters: the enterprise figures feed the record; the ARG bounds read its yldbar;
    // the limited rate rates the regression from that record; and the premium uses the record the
    // regression left.
    const enterprise_premiums enterprise = enterprise_premiums_of(frame);
    policy_derived record = with_enterprise_units(frame, start, enterprise);
    const arg_and_subsidies subsidies = arg_and_subsidies_of(frame, record.yldbar, enterprise);
    const limited_rate limited = limited_rate_of(frame, record, enterprise);
    whole_farm_premium premium = whole_farm_premium_of(frame, limited.derived, limited.rate, enterprise);

    whole_farm_rating rating;
    whole_farm_results& results = rating.results;
    results.mean_aph_yield = enterprise.mean_aph_yield;
    results.arg_minimum = subsidies.arg_minimum;
    results.arg_maximum = subsidies.arg_maximum;
    results.premium_rate = limited.rate;
    results.loaded_rate = premium.loaded_rate;
    results.rate_limited = limited.limited;
    results.total_premium = premium.total;
    results.subsidy = premium.subsidy;
    results.producer_premium = premium.producer_premium;
    results.enterprise_premium_rate = enterprise.rate;
    results.enterprise_loaded_rate = enterprise.loaded_rate;
    results.enterprise_subsidy = subsidies.subsidy;
    results.enterprise_producer_premium = subsidies.producer_premium;
    rating.derived = std::move(premium.derived);
    return rating;
}
