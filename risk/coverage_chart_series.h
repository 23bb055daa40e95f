#pragma once

#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"

#include <optional>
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
