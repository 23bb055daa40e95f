#pragma once

#include "model/risk_assumptions.h"

#include <optional>
#include <string>
#include <variant>

// What a farm's yield history says: a straight-line trend over its years,
// projected to the year after the last, and the deviations from that line.
struct history_figures {
    int years = 0;
    int projected_year = 0;
    double mean_yield = 0.0;
    double trend_per_year = 0.0; // 0 below min_trend_years: the level is the mean
    double expected_yield = 0.0; // the line at projected_year
    // Of the deviations from the line, each over the line's value that year;
    // empty below min_trend_years.
    std::optional<double> variability;
    std::optional<double> skewness;
};

// A line through fewer years says nothing of the spread around it.
inline constexpr int min_trend_years = 3;

// A history counts n / (n + k) against the default, n its years: the
// credibility of n observations against a prior worth k of them. The
// skewness, whose estimate from a few years is mostly noise, needs more.
inline constexpr double history_credibility_years = 5.0;
inline constexpr double skewness_credibility_years = 20.0;

// The figures of a history, or why it gives none (no yield, a trend that
// falls to nothing).
std::variant<history_figures, std::string> fit_yield_history(const yield_history& history);

// What the payment model takes for one crop: the assumptions' values, each
// blended with the crop's history where there is one.
struct crop_yield_model {
    double expected_yield_factor = 1.0; // expected yield over APH
    double yield_variability = 0.0;     // the crop's farm-level coefficient of variation
    double yield_skewness = 0.0;
    // The values entered (or the defaults), before any history.
    double entered_expected_yield_factor = 1.0;
    double entered_yield_variability = 0.0;
    double entered_yield_skewness = 0.0;
    std::optional<history_figures> history;
    double history_weight = 0.0;  // of the expected yield and the variability
    double skewness_weight = 0.0; // of the skewness

    bool operator==(const crop_yield_model&) const = default;
};

// The crop's model, or why its history cannot be used (naming its key).
std::variant<crop_yield_model, std::string> crop_yield_model_of(const risk_assumptions& assumptions,
                                                                int crop_number);

// A unit with a history of its own: its expected-yield factor and
// variability, blended from the crop's (the unit variability derived from
// the crop's) and its history's.
struct unit_yield_model {
    int unit_number = 0;
    double expected_yield_factor = 1.0;
    double yield_variability = 0.0;
    history_figures history;
    double history_weight = 0.0;

    bool operator==(const unit_yield_model&) const = default;
};

// The unit's model, or why its history cannot be used (naming its key);
// nullopt without a history.
std::variant<std::optional<unit_yield_model>, std::string>
unit_yield_model_of(const risk_assumptions& assumptions, int crop_number, int unit_number,
                    const crop_yield_model& crop, double unit_variability);

// "from 8 years: expected 196.2 bu, trend +1.9 bu a year, variability 17.0%, skewness -0.61";
// empty without a history.
std::string history_summary(const crop_yield_model& model, int crop_number);
// "from 5 years: expected 171.2 bu in 2024, trend +2.1 bu a year, variability 8.1%".
std::string unit_history_summary(const unit_yield_model& unit, int crop_number);
// "expected yield 1.031 x APH, variability 18.4%, skewness -0.52".
std::string yield_model_summary(const crop_yield_model& model);
// The same of the values entered: "expected yield 1.000 x APH, variability 20.0%, skewness -0.50".
std::string entered_values_summary(const crop_yield_model& model);
