/*
 * Builds the HTML page "What this coverage buys", and an optional chart, for the coverage the
 * farm's bottom line buys. coverage_buys_section writes the heading and statement first, then
 * returns early with a "cannot be shown" list when assumptions were refused, the risk model
 * reports problems, no cell is bought, or no bought cell has a figure. Otherwise it runs
 * assess_coverage_risk once, turns each bought cell into a row of the figures table, and adds the
 * budget, the reasons, the whole-farm note, the reading guide, the first crop's chart and the
 * assumptions. The helpers put correlations and the yield model into words.
 */
#include "quote/coverage_buys_page.h"

#include "model/farm_policy.h"
#include "quote/quote_html_parts.h"
#include "rating/bought_coverage.h"
#include "rating/coverage_comparison.h"
#include "risk/comparison_fields.h"
#include "risk/coverage_chart_series.h"
#include "risk/coverage_risk.h"
#include "text/field_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace quote_parts;

std::string correlation_text(double value) {
    return format_decimal_field(value, 2);
}

// How two things a correlation joins move, in words.
std::string moving_words(double correlation) {
    // Only the sign counts: 0.01 already reads as moving together, and only exactly zero reads as
    // independent.
    if (correlation > 0.0)
        return "tend to move together";
    if (correlation < 0.0)
        return "tend to move in opposite directions";
    return "move independently";
}

// A negative correlation pairs a poor harvest with a high price, so this reads the sign the other
// way round from moving_words.
std::string price_yield_words(double correlation) {
    if (correlation < 0.0)
        return "A poor harvest tends to come with a higher price";
    if (correlation > 0.0)
        return "A poor harvest tends to come with a lower price";
    return "The price does not follow the harvest";
}

// The quote's columns of the chosen cells' figures, by field key.
constexpr std::array<std::string_view, 10> figure_keys{
    "crop_name",
    "structure",
    "coverage_level",
    "producer_premium_per_acre",
    "expected_payment_per_acre",
    "expected_payment",
    "payment_chance",
    "net_cost_per_acre",
    "worst_tenth_revenue_per_acre",
    "worst_tenth_revenue_uninsured_per_acre",
};

// The header row takes its titles from figure_keys, and each bought cell becomes one row whose
// columns follow the same order; the flag passed to cell is false only for place fields other than
// coverage_level.
std::string figures_table(const std::vector<comparison_cell_view>& rows) {
    std::string out = compact_table_open;
    std::vector<std::string> titles;
    for (const std::string_view key : figure_keys)
        titles.push_back(field_title(comparison_field_named(key)));
    out += header_cells(titles, small_type);
    for (const comparison_cell_view& row : rows) {
        out += "<tr>";
        for (const std::string_view key : figure_keys) {
            const comparison_field& field = comparison_field_named(key);
            out += cell(field_text(field, row),
                        field.group != field_group::place || field.key == "coverage_level", small_type);
        }
        out += "</tr>";
    }
    return out + "</table>";
}

const char* const reading_guide =
    "<p><b>How to read it.</b> <i>Expected payment</i> is what the coverage pays on average over all the "
    "simulated seasons, the many that pay nothing included. <i>Chance of a payment</i> is the share of "
    "seasons in which it pays anything. <i>Net cost</i> is the producer premium less the expected payment: "
    "what the coverage costs on average; below zero it is expected to pay back more than it costs. "
    "<i>Worst tenth</i> is the revenue per acre in the worst 1 season of 10, on average: with the coverage "
    "(revenue plus payment less premium) and without insurance; the gap between the two is what the "
    "coverage does for the farm when it is needed.</p>";

// The share is a fraction: 0.153 gives "15%".
std::string whole_percent(double share) {
    return format_decimal_field(share * 100.0, 0) + "%";
}

// How the crop's yield was modelled, in words.
std::string yield_words(const crop_yield_figures& yields) {
    // A skewness of exactly zero adds no clause, and the history sentence is added only when
    // history_summary gives text.
    const crop_yield_model& m = yields.model;
    std::string out = "The farm's yield averages " + format_decimal_field(m.expected_yield_factor, 2) +
                      " times the APH yields and varies from year to year by about " +
                      whole_percent(m.yield_variability) + " (each unit by about " +
                      whole_percent(yields.unit_variability) + ")";
    if (m.yield_skewness < 0.0)
        out += "; a bad year falls further below the average than a good year rises above it (skewness " +
               format_decimal_field(m.yield_skewness, 2) + ")";
    else if (m.yield_skewness > 0.0)
        out += "; a good year rises further above the average than a bad year falls below it (skewness " +
               format_decimal_field(m.yield_skewness, 2) + ")";
    out += ".";
    const std::string history = history_summary(m, yields.crop_number);
    if (!history.empty())
        out += " These figures take in the farm's own yields, " + history + ".";
    return out;
}

// Only quoted crops get a line; the lines on units and on different crops are written whatever was
// quoted. yield_words is escaped because it carries the history text, while the fixed phrases go
// in as they are.
std::string assumptions_html(const policy_inputs& inputs, const per_crop<bool>& quoted,
                             const risk_assumptions& a, const risk_assessment& assessment) {
    std::string out = "<h3 style=\"font-size: 10pt;\">What the estimates assume</h3><ul>";
    for (const crop_yield_figures& yields : assessment.crop_yields) {
        const int crop = yields.crop_number;
        // quoted is indexed by crop number, not by position in crop_yields.
        if (!quoted[crop])
            continue;
        const std::string name(crop_display_name(crop));
        out += "<li>" + escaped(name) + ": the harvest price varies around the $" +
               money(inputs.price[crop], 2) + " entered, with the price volatility entered (" +
               money(inputs.price_volatility[crop], 2) + "). " + escaped(yield_words(yields)) + " " +
               price_yield_words(a.price_yield_correlation[crop]) + " (correlation " +
               correlation_text(a.price_yield_correlation[crop]) + ").</li>";
    }
    out += "<li>The units of one crop share their weather: their yields " +
           moving_words(a.unit_yield_correlation) + " (correlation " +
           correlation_text(a.unit_yield_correlation) + ").</li>";
    out += "<li>Different crops: their harvest prices " + moving_words(a.crop_price_correlation) +
           " (correlation " + correlation_text(a.crop_price_correlation) + "), and so do their yields " +
           "(correlation " + correlation_text(a.crop_yield_correlation) + ").</li>";
    out += "<li>Not in the estimates: prevented planting, replant payments, quality loss and any cap on the "
           "harvest price.</li></ul>";
    // For whoever repeats the figures: the same policy, assumptions and seed give the same figures.
    out += "<p style=\"font-size: 6.5pt; color: #555555;\">Technical: " + format_long_field(a.draws) +
           " simulated seasons, seed " + std::to_string(a.seed) + ".</p>";
    return out;
}

std::string cannot_show(const std::vector<std::string>& reasons) {
    std::string out = "<p><b>The payment figures cannot be shown:</b></p>";
    for (const std::string& reason : reasons)
        out += notice(reason);
    return out;
}

// Empty reasons are dropped, and a reason shared by several cells, or by the comparison's
// problems, is listed once, in first-seen order.
void add_once(std::vector<std::string>& reasons, const std::string& reason) {
    if (!reason.empty() && std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
        reasons.push_back(reason);
}

// A crop's two structures at every level; none when it has no figure to draw.
std::optional<coverage_chart> crop_chart(int crop, const std::vector<coverage_record>& records,
                                         const risk_assessment& assessment) {
    coverage_chart chart;
    chart.title = std::string(crop_display_name(crop)) + ": producer premium and expected payment per acre";
    // The lines are built from all the records, not only the bought ones: the chart shows every
    // level the county offers.
    chart.lines = chart_series_of(crop, records, assessment);
    // The quote's chart draws premiums and expected payments only.
    for (coverage_chart_series& line : chart.lines)
        for (coverage_chart_point& point : line.points) {
            // The worst-tenth figures are cleared before any_chart_figure is checked, so a crop
            // that has only those figures gets no chart.
            point.worst_tenth_revenue_per_acre.reset();
            point.worst_tenth_revenue_uninsured_per_acre.reset();
        }
    if (!any_chart_figure(chart.lines))
        return std::nullopt;
    return chart;
}

} // namespace

coverage_buys_page coverage_buys_section(const farm_policy& policy, const coverage_comparison& comparison,
                                         const std::vector<coverage_record>& records,
                                         const farm_bottom_line& bottom_line, const per_crop<bool>& quoted,
                                         const std::vector<std::string>& refused) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    coverage_buys_page page;
    std::string& out = page.html;
    out = "<h2 style=\"font-size: 12pt; page-break-before: always;\">What this coverage buys</h2>"
          "<p>What the coverage the farm buys on this quote would pay, estimated over simulated seasons of "
          "harvest "
          "prices and yields. <b>" +
          std::string(coverage_buys_statement) + "</b></p>";
    // Without figures the page says why.
    const auto without_figures = [&](const std::vector<std::string>& reasons) {
        // out refers to page.html, so the reasons follow the heading; the lambda returns a copy of
        // page with no chart and no table.
        page.html += cannot_show(reasons);
        return page;
    };
    // Refused assumptions are checked before the assessment, so no seasons are simulated for them.
    if (!refused.empty())
        return without_figures(refused);

    // The figures are indexed by position in records, so assessment.figures[k] belongs to
    // records[k].
    const risk_assessment assessment = assess_coverage_risk(inputs, data, policy.risk, records);
    if (!assessment.problems.empty()) {
        // model_problems is set only on this return, which lets the caller tell a model failure
        // from the other reasons for having no figures.
        page.model_problems = assessment.problems;
        return without_figures(assessment.problems);
    }

    std::vector<comparison_cell_view> rows;
    std::vector<std::string> reasons;
    bool any_figure = false;
    // Each bought cell adds its absent_reason, and a refused cell adds every problem of the
    // comparison; one bought cell with a figure is enough to show the table.
    for (std::size_t k = 0; k < records.size(); ++k) {
        const coverage_record& record = records[k];
        if (!is_bought(bottom_line, record))
            continue;
        rows.push_back(cell_view(records, k, &assessment, nullptr));
        any_figure = any_figure || assessment.figures[k].has_value();
        add_once(reasons, record.cell.absent_reason);
        if (record.cell.refused)
            for (const std::string& problem : comparison.problems)
                add_once(reasons, problem);
    }
    // No bought row: with no bought line at all, the page names the county; otherwise it gives
    // each line's own reason.
    if (rows.empty()) {
        if (bottom_line.lines.empty())
            return without_figures({"No crop with units is rated in this county."});
        for (const bought_line& line : bottom_line.lines)
            add_once(reasons, bought_line_name(line) + ": " + line.reason + ".");
        return without_figures(reasons);
    }
    // Rows without a single figure show their reasons in place of an empty table; with no reasons,
    // the page keeps only its heading and the "cannot be shown" line.
    if (!any_figure)
        return without_figures(reasons);

    out += figures_table(rows);
    if (const std::string budget = budget_summary(policy.budget, quoted); !budget.empty())
        out += "<p>" + escaped(budget) + "</p>";
    for (const std::string& reason : reasons)
        out += notice(reason);
    // The whole-farm note appears only when the comparison has no whole-farm rows to show.
    if (comparison.whole_farm.empty() && !comparison.whole_farm_note.empty())
        out += "<p><b>Whole Farm</b>: " + escaped(comparison.whole_farm_note) + "</p>";
    out += reading_guide;
    // One chart: the first crop's, as a crop's two unit structures side by side are the choice made
    // on every crop (the whole farm has one structure, and only with two or more crops).
    const int first_crop = rows.front().record->crop_number;
    // A first row whose crop number is 0 gives no chart.
    if (first_crop != 0)
        page.chart = crop_chart(first_crop, records, assessment);
    // The image and its caption are written only when crop_chart found a figure to draw.
    if (page.chart)
        out +=
            "<p align=\"center\"><img src=\"" + std::string(coverage_chart_url) +
            "\"></p><p>The chart shows " + escaped(std::string(crop_display_name(first_crop))) +
            ", the quote's first crop, at every coverage level the county offers: where the dashed expected "
            "payment runs close to the solid premium, the coverage costs little on average.</p>";
    // The assumptions always close the page, after the chart, whether a chart was drawn or not.
    out += assumptions_html(inputs, quoted, policy.risk, assessment);
    return page;
}
