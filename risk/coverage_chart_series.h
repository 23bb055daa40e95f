#pragma once

#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"

#include <optional>
#include <utility>
#include <vector>

// One unit structure's figures at each coverage level, for a chart; a figure
// that is absent (a refused cell, a missing table, no payment figure) is empty
// and leaves its point out.
struct coverage_chart_point {
    int coverage_level = 0;
    std::optional<double> producer_premium_per_acre;
    std::optional<double> expected_payment_per_acre;
    std::optional<double> worst_tenth_revenue_per_acre;
    std::optional<double> worst_tenth_revenue_uninsured_per_acre;
};

struct coverage_chart_series {
    unit_structure structure = unit_structure::units;
    std::vector<coverage_chart_point> points; // by coverage level
};

// A crop's units and enterprise series, or (crop 0) the whole farm's one
// series, from the records and their payment figures in the records' order.
std::vector<coverage_chart_series> chart_series_of(int crop_number,
                                                   const std::vector<coverage_record>& records,
                                                   const risk_assessment& assessment);

// Whether any point of the series has a figure to draw.
bool any_chart_figure(const std::vector<coverage_chart_series>& series);

// One figure drawn against coverage level.
enum class chart_figure { producer_premium, expected_payment, worst_tenth, worst_tenth_uninsured };

// A line to draw: the structures whose figures it is (two when they
// coincide at every level, so it is drawn and named once) and its points.
struct chart_line {
    std::vector<unit_structure> structures;
    chart_figure figure = chart_figure::producer_premium;
    std::vector<std::pair<int, double>> points; // coverage level, figure
};

// The figure's line of each series, lines that coincide merged; the
// uninsured figure is one line (it does not depend on the structure). A line
// with no point is left out.
std::vector<chart_line> chart_lines(const std::vector<coverage_chart_series>& series, chart_figure figure);
