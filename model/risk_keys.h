#pragma once

#include "model/risk_assumptions.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The [Risk] keys of a scenario file, described once: load, save, the check,
// the list of known keys and the assumptions panel all read this table.

// How a value is read and what it may hold.
enum class risk_value_kind {
    variability, // a number, 0 or more
    correlation, // a number from -1 to 1
    skewness,    // a number from -max_yield_skewness to max_yield_skewness
    factor,      // a number from min_expected_yield_factor to max_expected_yield_factor
    history,     // a yield history (model/yield_history.h)
    draws,       // a whole number from min_draws to max_draws
    seed,        // a whole number from 0 to 2^64 - 1
};

struct risk_key {
    // The key as the file names it; a per-crop key has "%s" where the crop's
    // name goes ("Yield Variability %s" -> "Yield Variability Corn").
    std::string_view name;
    risk_value_kind kind;
    // The member it fills: a per-crop number, a number, the draws or the seed.
    per_crop<double> risk_assumptions::*per_crop_number = nullptr;
    double risk_assumptions::*number = nullptr;
    int risk_assumptions::*count = nullptr;
    std::uint64_t risk_assumptions::*seed_value = nullptr;
    // The panel's words and its control's object name (a per-crop control
    // gets "_" and the crop's compact name after it).
    std::string_view label;
    std::string_view object_name;
    double shown_scale = 1.0; // 100: shown as a percent
    int shown_decimals = 2;
    std::string_view tip;        // one line, a farmer's words
    std::string_view whats_this; // what the value means and what it changes
    // A yield history, of the crop or (with "%d" for the unit's number after
    // the crop's name) of each of its units: the keys that hold text.
    per_crop<yield_history> risk_assumptions::*per_crop_history = nullptr;
    per_crop<std::array<yield_history, max_units_per_crop>> risk_assumptions::*per_unit_history = nullptr;

    bool per_unit_key() const { return per_unit_history != nullptr; }
    bool per_crop_key() const {
        return per_crop_number != nullptr || per_crop_history != nullptr || per_unit_key();
    }
    bool history_key() const { return per_crop_history != nullptr || per_unit_key(); }
};

// Every key, per-crop keys first, in the order the file lists them.
std::span<const risk_key> risk_keys();

// The key's name for a crop (per-crop keys) and unit (per-unit keys), or as
// it stands.
std::string risk_key_name(const risk_key& key, int crop_number = 0, int unit_number = 0);

// Every value of the assumptions in file order: each crop's per-crop values
// (a per-unit key once for each unit number), then the farm's; `crop_number`
// is 0 for a farm value, `unit_number` 0 but for a per-unit key.
void for_each_risk_value(const std::function<void(const risk_key&, int crop_number, int unit_number)>& visit);

// The history a history key holds for that crop and unit.
yield_history& risk_history(risk_assumptions& assumptions, const risk_key& key, int crop_number,
                            int unit_number);
const yield_history& risk_history(const risk_assumptions& assumptions, const risk_key& key, int crop_number,
                                  int unit_number);

// The value of a number key (per-crop or not) as a double, and its setter;
// not for the history.
double risk_number(const risk_assumptions& assumptions, const risk_key& key, int crop_number);
void set_risk_number(risk_assumptions& assumptions, const risk_key& key, int crop_number, double value);
