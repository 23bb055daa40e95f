#pragma once

#include "risk/coverage_chart_series.h"

#include <QString>

#include <vector>

class QWidget;
class QChartView;

// A chart over its legend, in one box.
struct compare_chart {
    QWidget* box = nullptr;
    QChartView* view = nullptr;
};

// Producer premium and expected payment per acre against coverage level for
// each structure, on one axis from zero. Lines that coincide are drawn and
// named once; the legend under the chart shows each line's own style and
// whole name. A figure that is
// absent leaves its point out.
compare_chart new_risk_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                             QWidget* parent);

// The small chart of the bad years: revenue per acre in the worst tenth of
// seasons with each structure and without insurance, its axis from zero so a
// flat line looks flat.
compare_chart new_bad_year_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                                 QWidget* parent);
