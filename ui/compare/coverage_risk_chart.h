#pragma once

#include <QString>

#include <optional>
#include <vector>

class QWidget;
class QChartView;

// One unit structure's figures at each coverage level, for a chart.
struct risk_chart_point {
    int coverage_level = 0;
    std::optional<double> producer_premium_per_acre;
    std::optional<double> expected_payment_per_acre;
    std::optional<double> bad_year_revenue_per_acre;
    std::optional<double> bad_year_revenue_uninsured_per_acre;
};

struct risk_chart_line {
    QString structure; // "Units", "Enterprise", "Whole Farm"
    std::vector<risk_chart_point> points;
};

// Producer premium and expected payment per acre against coverage level for
// each structure (left axis), and the bad-year revenue with each structure and
// without insurance (right axis). A figure that is absent leaves its point out.
QChartView* new_risk_chart(const QString& title, const std::vector<risk_chart_line>& lines, QWidget* parent);
