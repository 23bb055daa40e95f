#pragma once

#include "risk/coverage_chart_series.h"

#include <QString>

#include <vector>

class QWidget;
class QChartView;

// Producer premium and expected payment per acre against coverage level for
// each structure (left axis), and the bad-year revenue with each structure and
// without insurance (right axis). A figure that is absent leaves its point out.
QChartView* new_risk_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                           QWidget* parent);
