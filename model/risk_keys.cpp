/*
 * Defines the table of [Risk] keys, one row per assumptions member, and the functions that expand
 * and reach those keys. It builds key names for a crop and unit, visits every value in file order,
 * and reads or writes a value through the one member pointer a row sets. Each row sets exactly one
 * of the six member pointers, and the accessors test them in a fixed order, so that pointer alone
 * decides what is read or written.
 */
#include "model/risk_keys.h"

#include "text/c_format.h"

#include <array>

namespace {

using r = risk_assumptions;

// Each row is a positional initializer in risk_key's member order: name, kind, the four number
// pointers, label, object name, shown scale, decimals, tip, what's-this, then the two history
// pointers. A shown scale of 100 displays 0.20 as 20.
const std::array keys{
    risk_key{"Yield Variability %s", risk_value_kind::variability, &r::yield_variability, nullptr, nullptr,
             nullptr, "Yield variability %", "yield_variability", 100.0, 1,
             "How much the crop's yield swings from year to year on this farm.",
             "The crop's farm-level yield variability: of the farm's pooled yield of the crop, all units "
             "together. "
             "Each unit varies more, by as much as the unit correlation leaves room for."},
    risk_key{"Price Yield Correlation %s", risk_value_kind::correlation, &r::price_yield_correlation, nullptr,
             nullptr, nullptr, "Price-yield correlation", "price_yield_correlation", 1.0, 2,
             "Whether a poor harvest comes with a higher price (below 0) or a lower one.",
             "How the crop's harvest price moves with the farm's yield of it: below 0, a poor harvest comes "
             "with a "
             "higher price."},
    risk_key{
        "Yield Skewness %s", risk_value_kind::skewness, &r::yield_skewness, nullptr, nullptr, nullptr,
        "Yield skewness", "yield_skewness", 1.0, 2, "Below 0: bad years fall further than good years rise.",
        "Below 0, a bad year falls further below the average yield than a good year rises above it; 0 is the "
        "symmetric normal shape."},
    risk_key{
        "Expected Yield Factor %s", risk_value_kind::factor, &r::expected_yield_factor, nullptr, nullptr,
        nullptr, "Expected yield / APH", "expected_yield_factor", 1.0, 3,
        "This year's expected yield over the APH yield: above 1 when yields trend up.",
        "The yield expected this year over the APH yield: above 1 where the yields trend up. The guarantee "
        "stays on the APH."},
    risk_key{
        "Yield History %s", risk_value_kind::history, nullptr, nullptr, nullptr, nullptr, "Yield history",
        "yield_history", 1.0, 0,
        "The farm's own yields by year: they take the place of the assumed values, in part.",
        "The farm's actual yields by year: its trend, variability and skewness replace the assumptions in "
        "proportion to how many years there are.",
        &r::yield_histories},
    risk_key{"Yield History %s Unit %d", risk_value_kind::history, nullptr, nullptr, nullptr, nullptr,
             "Unit yield history", "unit_yield_history", 1.0, 0, "A unit's own yields by year.",
             "The unit's actual yields by year: its trend and variability replace the crop's for the unit in "
             "proportion to how many years there are.",
             nullptr, &r::unit_yield_histories},
    risk_key{"Unit Yield Correlation", risk_value_kind::correlation, nullptr, &r::unit_yield_correlation,
             nullptr, nullptr, "Unit yield correlation", "unit_yield_correlation", 1.0, 2,
             "How alike two fields (units) of one crop fare in the same season.",
             "How closely two units of one crop move together in a season: 1, always alike."},
    risk_key{"Crop Price Correlation", risk_value_kind::correlation, nullptr, &r::crop_price_correlation,
             nullptr, nullptr, "Crop price correlation", "crop_price_correlation", 1.0, 2,
             "How closely two crops' prices move together.",
             "How closely two crops' harvest prices move together."},
    risk_key{"Crop Yield Correlation", risk_value_kind::correlation, nullptr, &r::crop_yield_correlation,
             nullptr, nullptr, "Crop yield correlation", "crop_yield_correlation", 1.0, 2,
             "How closely two crops' yields move together.",
             "How closely two crops' yields move together in a season."},
    risk_key{"Draws", risk_value_kind::draws, nullptr, nullptr, &r::draws, nullptr, "Simulated seasons",
             "draws", 1.0, 0, "How many seasons are simulated: more is steadier, slower.",
             "How many seasons are simulated: more give figures with a smaller standard error, more slowly."},
    risk_key{"Seed", risk_value_kind::seed, nullptr, nullptr, nullptr, &r::seed, "Seed", "seed", 1.0, 0,
             "Where the simulation starts: the same seed gives the same figures.",
             "The simulation's starting number: the same seed gives the same figures every time."},
};

} // namespace

// The span views the namespace-scope array, so it stays valid for the program's lifetime.
std::span<const risk_key> risk_keys() {
    return keys;
}

// For a per-unit key the crop name fills "%s" first and the unit number then fills "%d", so unit 2
// turns "Yield History %s Unit %d" into "Yield History <crop> Unit 2".
std::string risk_key_name(const risk_key& key, int crop_number, int unit_number) {
    if (!key.per_crop_key())
        return std::string(key.name);
    std::string name(key.name);
    name.replace(name.find("%s"), 2, crop_display_name(crop_number));
    if (key.per_unit_key())
        name.replace(name.find("%d"), 2, std::to_string(unit_number));
    return name;
}

void for_each_risk_value(
    const std::function<void(const risk_key&, int crop_number, int unit_number)>& visit) {
    // The crop loop is outermost, so all of one crop's values come before the next crop's. With
    // this table each crop gets five per-crop visits plus max_units_per_crop visits for the unit
    // histories.
    for (const int crop : all_crops())
        for (const risk_key& key : keys) {
            if (key.per_unit_key())
                for (int unit = 1; unit <= max_units_per_crop; ++unit)
                    visit(key, crop, unit);
            else if (key.per_crop_key())
                visit(key, crop, 0);
        }
    // The five farm keys (three correlations, draws, seed) come last, each once with crop and unit
    // 0.
    for (const risk_key& key : keys)
        if (!key.per_crop_key())
            visit(key, 0, 0);
}

yield_history& risk_history(risk_assumptions& assumptions, const risk_key& key, int crop_number,
                            int unit_number) {
    // Unit numbers start at 1, so the array index is unit_number - 1. The key must be a history
    // key; for a per-unit one, unit_number runs from 1 to max_units_per_crop.
    if (key.per_unit_history)
        return (assumptions.*key.per_unit_history)[crop_number][static_cast<std::size_t>(unit_number - 1)];
    return (assumptions.*key.per_crop_history)[crop_number];
}

const yield_history& risk_history(const risk_assumptions& assumptions, const risk_key& key, int crop_number,
                                  int unit_number) {
    // The mutable overload is reused, but only a const reference leaves, so nothing is written
    // through it.
    return risk_history(const_cast<risk_assumptions&>(assumptions), key, crop_number, unit_number);
}

// The pointers are tried in the order per-crop number, number, draws and then seed. A history key
// sets none of the four, so it would reach the seed branch; that is why this is not for histories.
double risk_number(const risk_assumptions& assumptions, const risk_key& key, int crop_number) {
    if (key.per_crop_number)
        return (assumptions.*key.per_crop_number)[crop_number];
    if (key.number)
        return assumptions.*key.number;
    if (key.count)
        return assumptions.*key.count;
    return static_cast<double>(assumptions.*key.seed_value);
}

void set_risk_number(risk_assumptions& assumptions, const risk_key& key, int crop_number, double value) {
    // Only the double members are set; for a draws, seed or history key nothing is written.
    if (key.per_crop_number)
        (assumptions.*key.per_crop_number)[crop_number] = value;
    else if (key.number)
        assumptions.*key.number = value;
}
