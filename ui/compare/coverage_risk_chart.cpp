/*
 * Builds the coverage charts, each a line chart and a hand-made legend stacked in one box. For
 * each requested figure in turn, chart_lines gives the lines; each becomes a series with a colour
 * taken from its first structure, a dash style taken from its figure, and a name listing all its
 * structures. Every series shares one level axis and one money axis. The highest value seen is
 * carried through add_lines so the ranges can be set only after every figure's lines are in. The
 * two public functions differ only in the pair of figures they draw.
 */
#include "ui/compare/coverage_risk_chart.h"

#include "risk/decision_view.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// A line shared by several structures takes the colour of its first structure, since add_lines
// passes structures.front(); anything outside the switch falls back to black.
QColor colour_of(unit_structure structure) {
    switch (structure) {
    case unit_structure::units:
        return {0x1f, 0x77, 0xb4};
    case unit_structure::enterprise:
        return {0xd6, 0x27, 0x28};
    case unit_structure::whole_farm:
        return {0x2c, 0xa0, 0x2c};
    }
    return Qt::black;
}

// The two figures drawn on one chart get different dashes, so a structure's premium and expected
// payment stay apart even in the same colour.
Qt::PenStyle style_of(chart_figure figure) {
    switch (figure) {
    case chart_figure::expected_payment:
        return Qt::DashLine;
    case chart_figure::worst_tenth_uninsured:
        return Qt::DashDotLine;
    case chart_figure::producer_premium:
    case chart_figure::worst_tenth:
        break;
    }
    return Qt::SolidLine;
}

// The worst tenth with insurance has no words of its own, so its line is named by its structures
// alone.
QString figure_words(chart_figure figure) {
    switch (figure) {
    case chart_figure::producer_premium:
        return "premium";
    case chart_figure::expected_payment:
        return "expected payment";
    case chart_figure::worst_tenth:
        return {};
    case chart_figure::worst_tenth_uninsured:
        return "Without insurance";
    }
    return {};
}

// "Units and enterprise unit producer premium": every structure the line is, then its figure.
QString line_name(const chart_line& line) {
    // The uninsured line stands for no structure, so only its figure names it.
    if (line.figure == chart_figure::worst_tenth_uninsured)
        return figure_words(line.figure);
    QString names;
    for (std::size_t k = 0; k < line.structures.size(); ++k) {
        QString name = QString::fromUtf8(decision_structure_title(line.structures[k]).data());
        if (k > 0)
            name = name.toLower();
        // Every name after the first is lowercased and joined with commas and a final "and": three
        // structures A, B, C give "A, b and c", and two give "A and b".
        names += (k == 0 ? "" : k + 1 == line.structures.size() ? " and " : ", ") + name;
    }
    const QString figure = figure_words(line.figure);
    return figure.isEmpty() ? names : names + " " + figure;
}

// A swatch of the line as it is drawn: its colour, width and dashes.
QPixmap swatch_of(const QPen& pen, qreal pixel_ratio) {
    // The pixmap is allocated at size × pixel_ratio device pixels but painted in 36×12 logical
    // units, so it stays sharp on high-density screens.
    const QSize size(36, 12);
    QPixmap swatch(size * pixel_ratio);
    swatch.setDevicePixelRatio(pixel_ratio);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawLine(QPointF(2, size.height() / 2.0), QPointF(size.width() - 2, size.height() / 2.0));
    return swatch;
}

// The chart's own legend cuts long names to fit ("Enterpri..."); this one
// gives each line its swatch and whole name, two to a row, wrapping a name
// rather than cutting it.
QWidget* legend_of(const QChart& chart, QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName("chart_legend");
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(8, 0, 8, 4);
    grid->setHorizontalSpacing(6);
    // Only line series are counted. Entry k goes to row k/2, with its swatch in column k%2*2 and
    // its name just right of it; entry 3 lands in row 1, columns 2 and 3.
    int entry = 0;
    for (const QAbstractSeries* series : chart.series()) {
        const auto* line = qobject_cast<const QLineSeries*>(series);
        if (!line)
            continue;
        auto* swatch = new QLabel(legend);
        swatch->setPixmap(swatch_of(line->pen(), legend->devicePixelRatioF()));
        auto* name = new QLabel(line->name(), legend);
        name->setWordWrap(true);
        grid->addWidget(swatch, entry / 2, entry % 2 * 2);
        grid->addWidget(name, entry / 2, entry % 2 * 2 + 1);
        ++entry;
    }
    // Only the two name columns stretch, so long names wrap in the spare width while the swatches
    // keep their size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return legend;
}

QChart* new_chart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    // The built-in legend is hidden because legend_of draws the one shown under the chart.
    chart->legend()->hide();
    return chart;
}

// From zero to a round figure above the highest, so no axis magnifies a flat line.
void money_axis_range(QValueAxis& axis, double highest) {
    // With highest 37, the range is first set to 0–40.7 and then rounded outward by
    // applyNiceNumbers; with nothing above zero it becomes 0–1, so the axis never has zero width.
    axis.setRange(0.0, highest > 0.0 ? highest * 1.1 : 1.0);
    axis.applyNiceNumbers();
}

void add_lines(QChart& chart, const std::vector<chart_line>& lines, QValueAxis& level_axis,
               QValueAxis& money_axis, double& highest) {
    for (const chart_line& line : lines) {
        auto* series = new QLineSeries;
        series->setName(line_name(line));
        // The uninsured line is grey because it belongs to no structure.
        QPen pen(line.figure == chart_figure::worst_tenth_uninsured ? QColor(Qt::darkGray)
                                                                    : colour_of(line.structures.front()));
        pen.setWidthF(2.0);
        pen.setStyle(style_of(line.figure));
        series->setPen(pen);
        for (const auto& [level, value] : line.points) {
            series->append(level, value);
            // highest is shared by reference across all lines and all figures, so both figures end
            // up on one money scale.
            highest = std::max(highest, value);
        }
        chart.addSeries(series);
        // The series is attached to the axes only after addSeries, because Qt attaches axes only
        // to a series already in a chart.
        series->attachAxis(&level_axis);
        series->attachAxis(&money_axis);
    }
}

// The levels the lines cover (50% to 85% without any), money from zero.
void set_ranges(const std::vector<coverage_chart_series>& lines, QValueAxis& level_axis,
                QValueAxis& money_axis, double highest) {
    // low == 0 means no level has been seen yet, so this assumes coverage levels are positive. For
    // example, points from 55 to 80 give a range of 55–80 with (80−55)/5+1 = 6 ticks.
    int low = 0, high = 0;
    for (const coverage_chart_series& line : lines)
        for (const coverage_chart_point& point : line.points) {
            low = low == 0 ? point.coverage_level : std::min(low, point.coverage_level);
            high = std::max(high, point.coverage_level);
        }
    // No points at all: the usual 50–85 span is shown.
    if (low == 0) {
        low = 50;
        high = 85;
    }
    // The range is at least five points wide, so a single level of 70 still gives a 70–75 axis
    // with 2 ticks.
    level_axis.setRange(low, std::max(high, low + 5));
    level_axis.setTickCount((std::max(high, low + 5) - low) / 5 + 1);
    money_axis_range(money_axis, highest);
}

// The lines of each figure in turn, against coverage level, in dollars per acre, over their legend.
compare_chart new_compare_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                                std::initializer_list<chart_figure> figures, QWidget* parent) {
    QChart* chart = new_chart(title);
    auto* level_axis = new QValueAxis;
    level_axis->setTitleText("Coverage level (%)");
    level_axis->setLabelFormat("%d");
    auto* money_axis = new QValueAxis;
    money_axis->setTitleText("Dollars per acre");
    money_axis->setLabelFormat("%.0f");
    chart->addAxis(level_axis, Qt::AlignBottom);
    chart->addAxis(money_axis, Qt::AlignLeft);
    double highest = 0.0;
    // The order of figures decides the series order, and with it the legend order.
    for (const chart_figure figure : figures)
        add_lines(*chart, chart_lines(lines, figure), *level_axis, *money_axis, highest);
    // The levels come from the raw series passed in, while highest comes from the lines actually
    // drawn.
    set_ranges(lines, *level_axis, *money_axis, highest);
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* view = new QChartView(chart, box);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(300);
    layout->addWidget(view, 1);
    // The legend is built after every series is added, so it lists each line.
    layout->addWidget(legend_of(*chart, box));
    return {box, view};
}

} // namespace

compare_chart new_risk_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                             QWidget* parent) {
    return new_compare_chart(title, lines, {chart_figure::producer_premium, chart_figure::expected_payment},
                             parent);
}

compare_chart new_bad_year_chart(const QString& title, const std::vector<coverage_chart_series>& lines,
                                 QWidget* parent) {
    return new_compare_chart(title, lines, {chart_figure::worst_tenth, chart_figure::worst_tenth_uninsured},
                             parent);
}
