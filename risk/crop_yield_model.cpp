/*
 * Fits a straight-line trend to a yield history and blends what it gives with the entered
 * assumptions, forming the yield model of a crop and of each unit that has a history of its own,
 * then renders models and history figures as one-line summaries. fit_yield_history is the shared
 * step: crop_yield_model_of and unit_yield_model_of both call it and weigh its figures against the
 * default by credibility n / (n + k). A unit blends toward the crop's already blended model, so
 * the crop model must be formed first and passed in together with the unit variability. A history
 * that cannot be used comes back as a message naming its key.
 */
#include "risk/crop_yield_model.h"

#include "model/risk_keys.h"
#include "text/c_format.h"

#include <cmath>

namespace {

// Divides by the year count, so an empty history would give 0 / 0; fit_yield_history turns empty
// histories away before calling it.
double mean_of(const yield_history& history) {
    double sum = 0.0;
    for (const yield_year& y : history)
        sum += y.yield;
    return sum / static_cast<double>(history.size());
}

// The int year count is divided by a double, so the result is fractional: 5 years against k = 5
// gives 0.5, and against k = 20 gives 0.2.
double credibility(int years, double k) {
    return years / (years + k);
}

// Takes the first risk key marked as a history key whose per-unit flag matches whether a unit was
// given, unit 0 standing for the crop itself; returns an empty name when no key matches.
std::string history_key_name(int crop, int unit = 0) {
    for (const risk_key& key : risk_keys())
        if (key.history_key() && key.per_unit_key() == (unit != 0))
            return risk_key_name(key, crop, unit);
    return {};
}

} // namespace

std::variant<history_figures, std::string> fit_yield_history(const yield_history& history) {
    history_figures f;
    f.years = static_cast<int>(history.size());
    if (history.empty())
        return std::string("it holds no year");
    // Takes the last entry's year, so the history must end with its latest year.
    f.projected_year = history.back().year + 1;
    f.mean_yield = mean_of(history);
    // The negated comparison also turns away a NaN mean, which a plain "<= 0" would let through.
    if (!(f.mean_yield > 0.0))
        return std::string("it holds no yield above 0");
    f.expected_yield = f.mean_yield;
    // Below min_trend_years the expected yield is the plain mean, the trend stays 0, and
    // variability and skewness stay empty.
    if (f.years < min_trend_years)
        return f;

    // Least squares over the years measured from their mean.
    double year_mean = 0.0;
    for (const yield_year& y : history)
        year_mean += y.year;
    year_mean /= f.years;
    double sxy = 0.0;
    double sxx = 0.0;
    for (const yield_year& y : history) {
        sxy += (y.year - year_mean) * (y.yield - f.mean_yield);
        sxx += (y.year - year_mean) * (y.year - year_mean);
    }
    // Example: yields 150, 160 and 170 in 2021 to 2023 give a year mean of 2022, sxy = 20 and sxx
    // = 2, so a trend of 10 a year and an expected yield of 160 + 10 x 2 = 180 for 2024.
    f.trend_per_year = sxy / sxx;
    const auto line = [&](double year) { return f.mean_yield + f.trend_per_year * (year - year_mean); };
    f.expected_yield = line(f.projected_year);
    // The line must stay above 0 in every year of the history, because each deviation below
    // divides by its value.
    for (const yield_year& y : history)
        if (!(line(y.year) > 0.0))
            return c_format("its trend falls to no yield by %d", y.year);
    if (!(f.expected_yield > 0.0))
        return c_format("its trend falls to no yield by %d", f.projected_year);

    // Each deviation is relative to the line: a yield of 180 where the line stands at 200 gives
    // -0.1.
    std::vector<double> deviation;
    for (const yield_year& y : history)
        deviation.push_back(y.yield / line(y.year) - 1.0);
    double m2 = 0.0;
    double m3 = 0.0;
    for (const double e : deviation) {
        m2 += e * e;
        m3 += e * e * e;
    }
    const double n = f.years;
    // Two of the n degrees of freedom went into the line.
    f.variability = std::sqrt(m2 / (n - 2.0));
    // The second moment over n, not n - 2, which the skewness formula takes.
    const double spread = m2 / n;
    // When every year lies on the line the spread is 0; variability is then 0 and skewness stays
    // empty, avoiding a division by zero.
    if (spread > 0.0) {
        // The sample skewness, adjusted for the sample's size.
        const double g1 = (m3 / n) / (spread * std::sqrt(spread));
        f.skewness = g1 * std::sqrt(n * (n - 1.0)) / (n - 2.0);
    }
    return f;
}

// The entered values are saved before any blending so entered_values_summary can still report
// them; without a history the model keeps them, with both weights at 0.
std::variant<crop_yield_model, std::string> crop_yield_model_of(const risk_assumptions& a, int crop) {
    crop_yield_model m;
    m.expected_yield_factor = a.expected_yield_factor[crop];
    m.yield_variability = a.yield_variability[crop];
    m.yield_skewness = a.yield_skewness[crop];
    m.entered_expected_yield_factor = m.expected_yield_factor;
    m.entered_yield_variability = m.yield_variability;
    m.entered_yield_skewness = m.yield_skewness;
    const yield_history& history = a.yield_histories[crop];
    if (history.empty())
        return m;
    const std::variant<history_figures, std::string> fitted = fit_yield_history(history);
    if (const std::string* problem = std::get_if<std::string>(&fitted))
        return history_key_name(crop) + " cannot be used: " + *problem;
    const history_figures& f = std::get<history_figures>(fitted);
    m.history = f;
    m.history_weight = credibility(f.years, history_credibility_years);
    const double w = m.history_weight;
    // Example: 8 years give a weight of 8 / 13, about 0.615; a history ratio of 1.05 against an
    // entered 1.0 gives about 1.031.
    m.expected_yield_factor = w * (f.expected_yield / f.mean_yield) + (1.0 - w) * m.expected_yield_factor;
    // A history under min_trend_years has no variability, so the entered value stands even though
    // history_weight is set.
    if (f.variability)
        m.yield_variability = w * *f.variability + (1.0 - w) * m.yield_variability;
    if (f.skewness) {
        // Skewness uses the larger k of 20, so 8 years count only 8 / 28, about 0.29.
        m.skewness_weight = credibility(f.years, skewness_credibility_years);
        const double s = m.skewness_weight;
        // A skewness beyond the shapes' range is held at its edge.
        const double history_skewness =
            std::fmax(-max_yield_skewness, std::fmin(max_yield_skewness, *f.skewness));
        m.yield_skewness = s * history_skewness + (1.0 - s) * m.yield_skewness;
    }
    return m;
}

std::variant<std::optional<unit_yield_model>, std::string>
unit_yield_model_of(const risk_assumptions& a, int crop, int unit_number, const crop_yield_model& crop_model,
                    double unit_variability) {
    // Unit numbers start at 1 and index the crop's unit histories from 0.
    const yield_history& history = a.unit_yield_histories[crop][static_cast<std::size_t>(unit_number - 1)];
    if (history.empty())
        return std::optional<unit_yield_model>();
    const std::variant<history_figures, std::string> fitted = fit_yield_history(history);
    if (const std::string* problem = std::get_if<std::string>(&fitted))
        return history_key_name(crop, unit_number) + " cannot be used: " + *problem;
    unit_yield_model m;
    m.unit_number = unit_number;
    m.history = std::get<history_figures>(fitted);
    m.history_weight = credibility(m.history.years, history_credibility_years);
    const double w = m.history_weight;
    // A unit leans toward the crop's blended factor and the given unit variability, not toward the
    // crop's farm-level variability; it keeps no skewness of its own.
    m.expected_yield_factor =
        w * (m.history.expected_yield / m.history.mean_yield) + (1.0 - w) * crop_model.expected_yield_factor;
    m.yield_variability =
        m.history.variability ? w * *m.history.variability + (1.0 - w) * unit_variability : unit_variability;
    return std::optional<unit_yield_model>(m);
}

namespace {

// The trend is appended only from min_trend_years up, where a line was fitted; variability is
// shown as a percentage.
std::string figures_summary(const history_figures& f, int crop) {
    const std::string unit(crop_yield_unit(crop));
    std::string text =
        c_format("from %d years: expected %.1f %s in %d", f.years, f.expected_yield, unit, f.projected_year);
    if (f.years >= min_trend_years)
        text += c_format(", trend %+.1f %s a year", f.trend_per_year, unit);
    if (f.variability)
        text += c_format(", variability %.1f%%", *f.variability * 100.0);
    if (f.skewness)
        text += c_format(", skewness %.2f", *f.skewness);
    return text;
}

} // namespace

std::string history_summary(const crop_yield_model& m, int crop) {
    return m.history ? figures_summary(*m.history, crop) : std::string();
}

std::string unit_history_summary(const unit_yield_model& unit, int crop) {
    history_figures f = unit.history;
    f.skewness.reset(); // a unit takes the crop's skewness
    return figures_summary(f, crop);
}

// Copies only the entered values into an otherwise default model so they are printed in
// yield_model_summary's format.
std::string entered_values_summary(const crop_yield_model& m) {
    crop_yield_model entered;
    entered.expected_yield_factor = m.entered_expected_yield_factor;
    entered.yield_variability = m.entered_yield_variability;
    entered.yield_skewness = m.entered_yield_skewness;
    return yield_model_summary(entered);
}

std::string yield_model_summary(const crop_yield_model& m) {
    return c_format("expected yield %.3f x APH, variability %.1f%%, skewness %.2f", m.expected_yield_factor,
                    m.yield_variability * 100.0, m.yield_skewness);
}
