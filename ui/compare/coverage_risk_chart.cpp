#include "ui/compare/coverage_risk_chart.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace {

struct axis_range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A little room around the figures; 0..1 when there are none.
    void apply(QValueAxis& axis, bool from_zero) const {
        if (!(low <= high)) {
            axis.setRange(0.0, 1.0);
            return;
        }
        const double margin = std::max((high - low) * 0.08, 1.0);
        axis.setRange(from_zero ? std::min(0.0, low) : low - margin, high + margin);
        axis.applyNiceNumbers();
    }
};

QLineSeries* add_series(QChart& chart, const QString& name, Qt::PenStyle style, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2.0);
    pen.setStyle(style);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

} // namespace

QChartView* new_risk_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                           QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* level_axis = new QValueAxis;
    level_axis->setTitleText("Coverage level %");
    level_axis->setLabelFormat("%d");
    auto* money_axis = new QValueAxis;
    money_axis->setTitleText("Premium, payment $/acre");
    auto* bad_year_axis = new QValueAxis;
    bad_year_axis->setTitleText("Worst-tenth revenue $/acre");
    chart->addAxis(level_axis, Qt::AlignBottom);
    chart->addAxis(money_axis, Qt::AlignLeft);
    chart->addAxis(bad_year_axis, Qt::AlignRight);

    const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c)};
    axis_range levels, money, bad_year;
    std::vector<QLineSeries*> money_series, bad_year_series;
    std::optional<std::vector<coverage_chart_point>> uninsured;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const coverage_chart_series& line = lines[k];
        const QString name = QString::fromUtf8(unit_structure_short_title(line.structure).data());
        const QColor colour = colours[k % 3];
        QLineSeries* premium = add_series(*chart, name + " premium", Qt::SolidLine, colour);
        QLineSeries* payment = add_series(*chart, name + " expected payment", Qt::DashLine, colour);
        QLineSeries* floor = add_series(*chart, name + " worst tenth", Qt::DotLine, colour);
        for (const coverage_chart_point& p : line.points) {
            levels.take(p.coverage_level);
            if (p.producer_premium_per_acre) {
                premium->append(p.coverage_level, *p.producer_premium_per_acre);
                money.take(*p.producer_premium_per_acre);
            }
            if (p.expected_payment_per_acre) {
                payment->append(p.coverage_level, *p.expected_payment_per_acre);
                money.take(*p.expected_payment_per_acre);
            }
            if (p.worst_tenth_revenue_per_acre) {
                floor->append(p.coverage_level, *p.worst_tenth_revenue_per_acre);
                bad_year.take(*p.worst_tenth_revenue_per_acre);
            }
        }
        money_series.insert(money_series.end(), {premium, payment});
        bad_year_series.push_back(floor);
        if (!uninsured)
            uninsured = line.points;
    }
    if (uninsured) {
        QLineSeries* without = add_series(*chart, "Worst tenth uninsured", Qt::DashDotLine, Qt::darkGray);
        for (const coverage_chart_point& p : *uninsured)
            if (p.worst_tenth_revenue_uninsured_per_acre) {
                without->append(p.coverage_level, *p.worst_tenth_revenue_uninsured_per_acre);
                bad_year.take(*p.worst_tenth_revenue_uninsured_per_acre);
            }
        bad_year_series.push_back(without);
    }
    for (QLineSeries* series : money_series) {
        series->attachAxis(level_axis);
        series->attachAxis(money_axis);
    }
    for (QLineSeries* series : bad_year_series) {
        series->attachAxis(level_axis);
        series->attachAxis(bad_year_axis);
    }
    level_axis->setRange(levels.low <= levels.high ? levels.low : 50,
                         levels.low <= levels.high ? levels.high : 85);
    level_axis->setTickCount(levels.low <= levels.high ? static_cast<int>((levels.high - levels.low) / 5) + 1
                                                       : 2);
    money.apply(*money_axis, true);
    bad_year.apply(*bad_year_axis, false);

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(300);
    return view;
}
