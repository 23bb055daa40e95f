/*
 * Builds chart data for one crop, or for the whole farm, from coverage records and their risk
 * figures, then reduces one chosen figure to lines to draw. chart_series_of makes a series per
 * unit structure and pairs each record with the assessment figure at the same index. chart_lines
 * picks the figure at each point and drops absent values. It merges series whose points are
 * identical, so that one line names both structures. any_chart_figure tells the caller whether
 * anything would be drawn.
 */
#include "risk/coverage_chart_series.h"

#include <algorithm>

namespace {

// The premium is left empty for a refused cell or one without premiums. The risk figures are
// filled only when the record was assessed.
coverage_chart_point point_of(const coverage_record& record, const std::optional<coverage_risk>& risk) {
    coverage_chart_point point;
    point.coverage_level = record.coverage_level;
    if (record.cell.premiums && !record.cell.refused)
        point.producer_premium_per_acre = record.cell.premiums->producer_premium_per_acre;
    if (risk) {
        point.expected_payment_per_acre = risk->expected_payment_per_acre;
        point.worst_tenth_revenue_per_acre = risk->worst_tenth_revenue_per_acre;
        point.worst_tenth_revenue_uninsured_per_acre = risk->worst_tenth_revenue_uninsured_per_acre;
    }
    return point;
}

} // namespace

std::vector<coverage_chart_series> chart_series_of(int crop_number,
                                                   const std::vector<coverage_record>& records,
                                                   const risk_assessment& assessment) {
    // Crop 0 stands for the whole farm and gets its single series; any other crop replaces it with
    // units and enterprise.
    std::vector<unit_structure> structures{unit_structure::whole_farm};
    if (crop_number != 0)
        structures = {unit_structure::units, unit_structure::enterprise};
    std::vector<coverage_chart_series> series;
    for (const unit_structure structure : structures) {
        coverage_chart_series line;
        line.structure = structure;
        // Points follow the records' order, so assessment.figures must be indexed like records. A
        // structure with no matching record yields an empty series.
        for (std::size_t k = 0; k < records.size(); ++k) {
            const coverage_record& record = records[k];
            if (record.crop_number == crop_number && record.structure == structure)
                line.points.push_back(point_of(record, assessment.figures[k]));
        }
        series.push_back(std::move(line));
    }
    return series;
}

bool any_chart_figure(const std::vector<coverage_chart_series>& series) {
    for (const coverage_chart_series& line : series)
        for (const coverage_chart_point& point : line.points)
            if (point.producer_premium_per_acre || point.expected_payment_per_acre ||
                point.worst_tenth_revenue_per_acre || point.worst_tenth_revenue_uninsured_per_acre)
                return true;
    return false;
}

namespace {

std::optional<double> figure_of(const coverage_chart_point& point, chart_figure figure) {
    switch (figure) {
    case chart_figure::producer_premium:
        return point.producer_premium_per_acre;
    case chart_figure::expected_payment:
        return point.expected_payment_per_acre;
    case chart_figure::worst_tenth:
        return point.worst_tenth_revenue_per_acre;
    case chart_figure::worst_tenth_uninsured:
        return point.worst_tenth_revenue_uninsured_per_acre;
    }
    return std::nullopt;
}

} // namespace

std::vector<chart_line> chart_lines(const std::vector<coverage_chart_series>& series, chart_figure figure) {
    std::vector<chart_line> lines;
    for (const coverage_chart_series& one : series) {
        chart_line line{{one.structure}, figure, {}};
        for (const coverage_chart_point& point : one.points)
            if (const std::optional<double> value = figure_of(point, figure))
                line.points.emplace_back(point.coverage_level, *value);
        // Empty lines are skipped before merging, so an empty line can never absorb a later
        // series.
        if (line.points.empty())
            continue;
        // Merging needs exact equality of every (level, value) pair and of the count. For example,
        // units and enterprise with identical premiums at 70, 75 and 80 become one line naming
        // both.
        const auto same = std::find_if(lines.begin(), lines.end(),
                                       [&](const chart_line& drawn) { return drawn.points == line.points; });
        if (same != lines.end())
            same->structures.push_back(one.structure);
        else
            lines.push_back(std::move(line));
        // The uninsured figure does not depend on structure, so after the first series that yields
        // a line the rest are not examined. A leading empty series still falls through to the next
        // one.
        if (figure == chart_figure::worst_tenth_uninsured)
            break;
    }
    return lines;
}
