#pragma once

#include "county/crops.h"
#include "model/unit_limit.h"
#include "model/yield_history.h"

#include <array>

#include <cstdint>
#include <string>
#include <vector>

namespace risk_defaults {

// Farm-level yield coefficient of variation and the correlation of a crop's
// farm yield with its harvest price. docs/risk.md gives each default's source.
inline constexpr per_crop<double> yield_variability{{0.20, 0.18, 0.25, 0.25, 0.25, 0.25, 0.22}};
inline constexpr per_crop<double> price_yield_correlation{{-0.3, -0.3, -0.1, -0.1, -0.1, -0.1, -0.1}};
// Farm yields fall further below their average in a bad year than they rise
// above it in a good one: a skewness below 0.
inline constexpr per_crop<double> yield_skewness{{-0.5, -0.5, -0.3, -0.3, -0.3, -0.3, -0.3}};
// The expected yield over the APH yield: 1 takes the APH as expected.
inline constexpr per_crop<double> expected_yield_factor{{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};
inline constexpr double unit_yield_correlation = 0.8;
inline constexpr double crop_price_correlation = 0.5;
inline constexpr double crop_yield_correlation = 0.5;
inline constexpr int draws = 5000;
inline constexpr std::uint64_t seed = 20240601;

} // namespace risk_defaults

// What the payment model assumes beyond the policy: visible inputs, with
// defaults the user can see and change, kept in the scenario's [Risk] group.
// Each member is a row of risk_keys() (model/risk_keys.h).
struct risk_assumptions {
    per_crop<double> yield_variability = risk_defaults::yield_variability;
    per_crop<double> price_yield_correlation = risk_defaults::price_yield_correlation;
    per_crop<double> yield_skewness = risk_defaults::yield_skewness;
    per_crop<double> expected_yield_factor = risk_defaults::expected_yield_factor;
    // The farm's actual yields of the crop, and of each unit by its number
    // (index 0 is unit 1); empty: none entered.
    per_crop<yield_history> yield_histories;
    per_crop<std::array<yield_history, max_units_per_crop>> unit_yield_histories;
    double unit_yield_correlation = risk_defaults::unit_yield_correlation;
    double crop_price_correlation = risk_defaults::crop_price_correlation;
    double crop_yield_correlation = risk_defaults::crop_yield_correlation;
    int draws = risk_defaults::draws;
    std::uint64_t seed = risk_defaults::seed;

    bool operator==(const risk_assumptions&) const = default;
};

inline constexpr int min_draws = 100;
inline constexpr int max_draws = 100000;
inline constexpr double max_yield_skewness = 3.0; // in size, either way
inline constexpr double min_expected_yield_factor = 0.2;
inline constexpr double max_expected_yield_factor = 5.0;

// One line per value no one can mean, naming its key: a variability below 0
// or not finite, a correlation outside -1..1, a skewness beyond
// max_yield_skewness either way, an expected-yield factor outside its bounds,
// draws outside min_draws..max_draws. Empty when the assumptions can be used.
std::vector<std::string> check_risk_assumptions(const risk_assumptions& assumptions);
