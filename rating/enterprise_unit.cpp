/*
 * Builds a crop's enterprise unit by averaging its units' base rates and APH yields over their
 * insured acres, and lowers such an averaged rate for the number of sections a unit spans.
 * build_enterprise_unit sums acre-weighted rates and yields, keeps the largest county yield, then
 * divides by the total acres and scales the rate by the single-precision 0.9. The guarantee per
 * acre then follows from price, averaged yield and coverage level. aph_bar_sections multiplies a
 * mean rate by sections_factor and rounds to 4 places.
 */
#include "rating/enterprise_unit.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "text/rounding.h"

#include <cstdint>

namespace {

// The enterprise weighting uses the single-precision 0.9, not the double of the unit terms.
constexpr double enterprise_rate_factor = static_cast<double>(0.9f);
// Corn's discount per section is 0.4 in single precision over nine; the other crops' 0.5 / 9.
constexpr double corn_sections_slope = static_cast<double>(0.4f);
constexpr double other_sections_slope = 0.5;

double sections_factor(int crop_number, int sections) {
    if (sections < 10) {
        const double slope = crop_number == crop_corn ? corn_sections_slope : other_sections_slope;
        // sections - 1 as a whole number; widened first so no input overflows.
        const auto extra_sections = static_cast<double>(static_cast<std::int64_t>(sections) - 1);
        return 1.0 - extra_sections * (slope / 9.0);
    }
    return crop_number == crop_corn || crop_number == crop_canola ? 0.6 : 0.5;
}

} // namespace

enterprise_unit build_enterprise_unit(const policy_inputs& inputs, int crop_number) {
    enterprise_unit unit_of_crop;
    // A number that is not a crop gets the default unit, every field 0.
    if (!is_crop_number(crop_number))
        return unit_of_crop;
    double aph_bar = 0.0;
    double yldbar = 0.0;
    double total_weight = 0.0;
    for (const insurance_unit& unit : inputs.units(crop_number)) {
        const double w = unit.insured_acres();
        aph_bar += unit.base_rate() * w;
        yldbar += w * unit.aph_yield;
        // county_yield_max starts at 0, so only a positive county yield raises it, and a crop
        // without units keeps 0.
        if (unit.county_yield > unit_of_crop.county_yield_max)
            unit_of_crop.county_yield_max = unit.county_yield;
        total_weight += w;
    }
    // With no units, or zero total acres, aph_bar and yldbar stay 0 and so does the guarantee.
    if (total_weight != 0.0) {
        unit_of_crop.aph_bar = aph_bar / total_weight * enterprise_rate_factor;
        unit_of_crop.yldbar = yldbar / total_weight;
    }
    // E.g. price 4, yldbar 150 and coverage 80 give 4 × 150 × 0.8 = 480.
    unit_of_crop.guarantee_per_acre = inputs.price[crop_number] * unit_of_crop.yldbar *
                                      (inputs.enterprise_coverage_level[crop_number] / 100.0);
    return unit_of_crop;
}

double aph_bar_sections(int crop_number, double aph_bar, int sections) {
    return round_to_places(aph_bar * sections_factor(crop_number, sections), 4);
}
