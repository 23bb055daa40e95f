/*
 * Draws the coverage chart, per-acre producer premium and expected payment against coverage level,
 * into a white raster image. coverage_chart_image first scans every point for the coverage-level
 * range and the highest figure, and rounds that figure up to a whole number of nice_step
 * intervals. Only then does it lay out the title, the plot rectangle, the grid with dollars
 * labels, the axes, a solid and a dashed path per series, and a two-column legend. chart_font
 * gives the title and label type, both multiplied by the caller's type scale.
 */
#include "quote/coverage_chart.h"

#include "text/field_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The Compare Coverage window's colours, structure by structure.
const QColor structure_colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                    QColor(0x2c, 0xa0, 0x2c)};

QFont chart_font(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Same shaping choice as quote_font in quote_document.cpp, whose comment gives the reason for
    // the quote's body type.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A step of 1, 2 or 5 times a power of ten that gives about five intervals.
double nice_step(double span) {
    // Aims at five intervals and picks the smallest of 1, 2 or 5 times the power of ten at or
    // below span/5 that covers it. For span 120: raw is 24 and power is 10; 10 and 20 fall short,
    // so the step is 50 and the caller's top becomes 150 in three steps. span must be positive,
    // since log10 of zero is not finite; the caller passes 1.0 when no figure is above zero.
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    // Reached when raw is over five times its power: span 37 gives raw 7.4 and power 1, so the
    // step is 10.
    return 10.0 * power;
}

QString dollars(double value, double step) {
    // Cents are shown only when the step is under a dollar. A top of 0.8 gives step 0.2 and labels
    // with two places; larger steps give whole dollars.
    return QString::fromStdString("$" + format_decimal_field(value, step < 1.0 ? 2 : 0));
}

} // namespace

QImage coverage_chart_image(const coverage_chart& chart, double width, double height, double dpi,
                            double type_scale) {
    // Pixels are cut down in proportion when the device is finer than 300 dots per inch. At 1200
    // dpi, to_pixels is 0.25, so a chart 2000 device pixels wide becomes 500 image pixels.
    const double resolution = std::min(dpi, 300.0);
    const double to_pixels = resolution / dpi;
    // At least one pixel each way, so a very small or zero size still gives a valid image.
    QImage image(std::max(1, static_cast<int>(std::lround(width * to_pixels))),
                 std::max(1, static_cast<int>(std::lround(height * to_pixels))), QImage::Format_RGB32);
    // The image's own resolution, converted from per inch to per metre (300 dpi gives about
    // 11811), so font metrics taken against the image use the reduced resolution.
    const int dots_per_metre = static_cast<int>(std::lround(resolution / 0.0254));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    image.fill(Qt::white);

    // low starts above any level and high below any level, so the first point sets both. Absent
    // figures leave top untouched, and with no figures at all top stays 0.
    int low = 100, high = 0;
    double top = 0.0;
    for (const coverage_chart_series& line : chart.lines)
        for (const coverage_chart_point& p : line.points) {
            low = std::min(low, p.coverage_level);
            high = std::max(high, p.coverage_level);
            for (const std::optional<double>& value :
                 {p.producer_premium_per_acre, p.expected_payment_per_acre})
                if (value)
                    top = std::max(top, *value);
        }
    // One level, or no points at all (low 100, high 0), still gets a five-point span. For example,
    // 75 alone runs from 75 to 80, so x_of never divides by zero.
    if (low >= high)
        high = low + 5;
    const double step = nice_step(top > 0.0 ? top : 1.0);
    // Rounded up to a whole number of steps so the top grid line meets the plot's top edge. With
    // no positive figure the axis runs from 0 to 1 in steps of 0.2.
    top = std::ceil((top > 0.0 ? top : 1.0) / step) * step;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont title_font = chart_font(8.5 * type_scale, true);
    const QFont label_font = chart_font(6.5 * type_scale);
    const QFontMetricsF label_metrics(label_font, &image);
    const double line_height = label_metrics.height();
    // A 1.5 pixel line at 96 dpi, scaled to the image: about 4.7 pixels at 300.
    const double pen_width = resolution / 96.0 * 1.5;

    painter.setFont(title_font);
    const double title_height = QFontMetricsF(title_font, &image).height() * 1.4;
    painter.drawText(QRectF(0, 0, image.width(), title_height), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(chart.title));

    // Plot area: room for the axis labels at the left and bottom, the legend below.
    painter.setFont(label_font);
    // The label of top is taken as the widest value label; the extra 1.8 lines leave room for the
    // rotated axis title.
    const double left = label_metrics.horizontalAdvance(dollars(top, step)) + 1.8 * line_height;
    const double legend_rows = static_cast<double>(chart.lines.size());
    // Below the plot: 2.9 lines for the level labels and the axis title, then 1.3 lines per legend
    // row. There is one row per series because the legend sets two entries on each row.
    const double bottom = image.height() - (2.9 + legend_rows * 1.3) * line_height;
    const QRectF plot(left, title_height, image.width() - left - line_height, bottom - title_height);
    // Linear maps: low goes to the plot's left edge and high to its right; 0 goes to its bottom
    // and top to its top.
    const auto x_of = [&](double level) { return plot.left() + (level - low) / (high - low) * plot.width(); };
    const auto y_of = [&](double value) { return plot.bottom() - value / top * plot.height(); };

    QPen grid(QColor(0xd0, 0xd4, 0xda));
    grid.setWidthF(pen_width / 2.0);
    // Half a step of slack lets the last line at top be drawn when repeated additions of a
    // fractional step land just over it.
    for (double value = 0.0; value <= top + step / 2.0; value += step) {
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y_of(value)), QPointF(plot.right(), y_of(value)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y_of(value) - line_height / 2, left - 0.4 * line_height, line_height),
                         Qt::AlignRight | Qt::AlignVCenter, dollars(value, step));
    }
    // Draws a line every five points from low; when the span is not a multiple of five, the last
    // line falls short of high.
    for (int level = low; level <= high; level += 5) {
        painter.setPen(grid);
        painter.drawLine(QPointF(x_of(level), plot.top()), QPointF(x_of(level), plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x_of(level) - 2 * line_height, plot.bottom() + 0.4 * line_height,
                                4 * line_height, line_height),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(level) + "%");
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.4 * line_height, plot.width(), line_height),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Coverage level"));
    painter.save();
    // Rotating a quarter turn back about a point at the plot's mid-height makes x run up the page,
    // so a rectangle from minus half to plus half the plot height centres the title on the plot.
    painter.translate(0.2 * line_height, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line_height), Qt::AlignCenter,
                     QStringLiteral("$ per acre"));
    // Undoes the rotation before anything else is drawn.
    painter.restore();
    QPen axis(Qt::black);
    axis.setWidthF(pen_width / 1.5);
    painter.setPen(axis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Each series joins the levels that have a figure.
    const auto draw_series = [&](const coverage_chart_series& line, bool payment, const QPen& pen) {
        // A level without this figure is skipped, so the path joins its neighbours straight across
        // the gap; the first present figure starts the path with moveTo.
        QPainterPath path;
        bool started = false;
        std::vector<QPointF> marks;
        for (const coverage_chart_point& p : line.points) {
            const std::optional<double>& value =
                payment ? p.expected_payment_per_acre : p.producer_premium_per_acre;
            if (!value)
                continue;
            const QPointF at(x_of(p.coverage_level), y_of(*value));
            if (started)
                path.lineTo(at);
            else
                path.moveTo(at);
            started = true;
            marks.push_back(at);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // Dots filled in the line's colour, with a radius of 1.2 pen widths, mark each level that
        // has a figure. This includes a lone point, which the path alone would not show.
        painter.setBrush(pen.color());
        for (const QPointF& at : marks)
            painter.drawEllipse(at, pen_width * 1.2, pen_width * 1.2);
    };
    std::vector<std::pair<QString, QPen>> legend;
    for (std::size_t k = 0; k < chart.lines.size(); ++k) {
        const coverage_chart_series& line = chart.lines[k];
        // Colours repeat every three structures; k % 3 keeps the index inside the table.
        QPen premium(structure_colours[k % 3]);
        // Earlier structures drawn wider, so one that runs under another still shows at its edges.
        premium.setWidthF(pen_width * (1.0 + 0.7 * static_cast<double>(chart.lines.size() - 1 - k)));
        // The payment pen copies the premium pen's colour and width and differs only in being
        // dashed. With three series the widths are 2.4, 1.7 and 1.0 pen widths.
        QPen payment = premium;
        payment.setStyle(Qt::DashLine);
        draw_series(line, false, premium);
        draw_series(line, true, payment);
        const QString name = QString::fromUtf8(unit_structure_title(line.structure).data());
        legend.emplace_back(name + ": producer premium", premium);
        // Entries go premium then payment for each structure, so the legend's two columns pair
        // them on one row.
        legend.emplace_back(name + ": expected payment", payment);
    }

    // The legend: a premium and its payment on one row per structure.
    painter.setBrush(Qt::NoBrush);
    const double legend_top = plot.bottom() + 2.8 * line_height;
    // Two equal columns share the width right of the plot's left edge. Even entries (premium) go
    // left and odd entries (payment) go right, and k / 2 picks the row, each 1.3 lines apart.
    const double column = (image.width() - left) / 2.0;
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const double x = left + static_cast<double>(k % 2) * column;
        const double y = legend_top + static_cast<double>(k / 2) * 1.3 * line_height;
        painter.setPen(legend[k].second);
        painter.drawLine(QPointF(x, y + line_height / 2),
                         QPointF(x + 2.5 * line_height, y + line_height / 2));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + 3 * line_height, y, column - 3 * line_height, line_height),
                         Qt::AlignLeft | Qt::AlignVCenter, legend[k].first);
    }
    painter.end();
    // The ratio is resolution over 96, which is 3.125 at 300, so the image's logical size is its
    // pixel size in 96-per-inch units.
    image.setDevicePixelRatio(resolution / 96.0);
    return image;
}
