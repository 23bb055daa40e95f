/*
 * Checks a policy's stored inputs against the ranges the rate tables are read at, and returns one
 * text for each input outside them. Each of the three public checks (one unit, a crop's enterprise
 * unit, the whole farm) fills one output vector in a fixed order: unit inputs through add_unit,
 * then the crop's price volatility, then one coverage level. A crop number that fails
 * is_crop_number gives an empty list for the unit and enterprise checks, and is skipped in the
 * whole-farm check. Each text names the input by its settings key or fixed name, followed by its
 * stored value.
 */
#include "rating/table_read_range.h"

#include "county/crops.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "model/settings_keys.h"
#include "text/c_format.h"
#include "text/number_text.h"

namespace {

// Gives "name = value" with the value in exact text, so the message shows the input as it is
// stored.
std::string given(const std::string& name, double value) {
    return name + " = " + format_exact(value);
}

void add_coverage(const std::string& name, int level, std::vector<std::string>& out) {
    // The bounds are the first and last entries of coverage_levels. A level that lies between them
    // but is not itself listed passes this check.
    if (level < coverage_levels.front() || level > coverage_levels.back())
        out.push_back(c_format("%s = %d is not a level the tables are read at (%d to %d)", name, level,
                               coverage_levels.front(), coverage_levels.back()));
}

void add_price_volatility(const policy_inputs& inputs, int crop, std::vector<std::string>& out) {
    const double v = inputs.price_volatility[crop];
    // Only the upper bound is checked, so a volatility of 0 or below adds no text.
    if (v > most_read_price_volatility)
        out.push_back(given(crop_keys(crop).price_volatility, v) + " is above " +
                      format_exact(most_read_price_volatility) +
                      " (a price that moves more than 100% a year)");
}

// The texts' words say the factors.
static_assert(read_yield_ratio_factor == 10.0 && most_read_price_volatility == 1.0);

void add_unit(const policy_inputs& inputs, int crop, int number, std::vector<std::string>& out) {
    // Units are numbered from 1. A unit that is not there adds nothing.
    const insurance_unit* unit = inputs.units(crop).at(number - 1);
    if (!unit)
        return;
    unit_setting_keys formed;
    // keys may refer to formed, so formed is declared in this scope and outlives every use of
    // keys.
    const unit_setting_keys& keys = unit_keys(crop, number, formed);
    // A unit with a written agreement rate above 0 is reported under the written agreement key;
    // any other unit is reported under the APH rate key.
    const bool agreement = unit->written_agreement_rate > 0.0;
    const double base = unit->base_rate();
    // The negated test also catches a NaN. For example, base 0 or 1.2 gives a text, while 1
    // passes.
    if (!(base > 0.0 && base <= most_read_base_rate))
        out.push_back(given(agreement ? keys.written_agreement : keys.aph_rate, base) +
                      " is not a rate the tables are read at (above 0, at most " +
                      format_exact(most_read_base_rate) + ")");
    // Without a reference yield the yield terms are 0.
    if (unit->county_yield > 0.0) {
        // Example: APH 1500 over a reference yield of 100 gives a ratio of 15, which is above 10,
        // so it reports "more than ten times". Ratios of exactly 10 or 0.1 pass.
        const double ratio = unit->aph_yield / unit->county_yield;
        const char* how = ratio > read_yield_ratio_factor         ? " is more than ten times "
                          : ratio < 1.0 / read_yield_ratio_factor ? " is less than a tenth of "
                                                                  : nullptr;
        if (how)
            out.push_back(given(keys.aph_yield, unit->aph_yield) + how +
                          given(keys.county_yield, unit->county_yield));
    }
}

void add_crop_units(const policy_inputs& inputs, int crop, std::vector<std::string>& out) {
    // Counts from 1 up to count, to match the numbering add_unit expects.
    for (int number = 1; number <= inputs.units(crop).count(); ++number)
        add_unit(inputs, crop, number, out);
}

} // namespace

// Checks one unit against the crop's unit coverage level.
std::vector<std::string> unit_inputs_outside_read_range(const policy_inputs& inputs, int crop_number,
                                                        int unit_number) {
    std::vector<std::string> out;
    if (!is_crop_number(crop_number))
        return out;
    add_unit(inputs, crop_number, unit_number, out);
    add_price_volatility(inputs, crop_number, out);
    add_coverage(crop_keys(crop_number).coverage, inputs.coverage_level[crop_number], out);
    return out;
}

// Checks every unit of the crop against its enterprise coverage level.
std::vector<std::string> enterprise_inputs_outside_read_range(const policy_inputs& inputs, int crop_number) {
    std::vector<std::string> out;
    if (!is_crop_number(crop_number))
        return out;
    add_crop_units(inputs, crop_number, out);
    add_price_volatility(inputs, crop_number, out);
    add_coverage(crop_keys(crop_number).enterprise_coverage, inputs.enterprise_coverage_level[crop_number],
                 out);
    return out;
}

// The coverage level is checked once, after all crops. A crop listed twice in `crops` gives its
// texts twice.
std::vector<std::string> whole_farm_inputs_outside_read_range(const policy_inputs& inputs,
                                                              const std::vector<int>& crops) {
    std::vector<std::string> out;
    for (const int crop : crops) {
        if (!is_crop_number(crop))
            continue;
        add_crop_units(inputs, crop, out);
        add_price_volatility(inputs, crop, out);
    }
    add_coverage("Whole Farm Coverage", inputs.whole_farm_coverage_level, out);
    return out;
}
