/*
 * Lays out a rated quote on paper and paints it page by page. printed_quote builds the HTML body
 * once, and laid_out makes a fresh QTextDocument for a device and type scale, with the chart image
 * registered under its resource name. print_quote tries layout_steps in order until fits_width
 * passes. It then paints each page as a page-high slice of that document between header and footer
 * bands drawn by paint_margins. quote_pdf runs the same path through a PDF writer into memory.
 */
#include "quote/quote_document.h"

#include "model/farm_policy.h"
#include "quote/coverage_chart.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double body_point_size = 8.5;
// Header and footer type is never multiplied by type_scale, so margin_band and paint_margins agree
// on one fixed band height whatever the body size.
constexpr double margin_point_size = 7.0;
// Smaller type is tried before landscape, as a portrait page reads and files
// more easily, but only down to where the figures stay easy to read.
struct layout_step {
    QPageLayout::Orientation orientation;
    double type_scale;
};
// print_quote tries these in this order. When none fits, the last one, landscape at 0.6, is the
// one printed, with fits false.
constexpr std::array<layout_step, 8> layout_steps{{{QPageLayout::Portrait, 1.0},
                                                   {QPageLayout::Portrait, 0.9},
                                                   {QPageLayout::Portrait, 0.8},
                                                   {QPageLayout::Landscape, 1.0},
                                                   {QPageLayout::Landscape, 0.9},
                                                   {QPageLayout::Landscape, 0.8},
                                                   {QPageLayout::Landscape, 0.7},
                                                   {QPageLayout::Landscape, 0.6}}};

QFont quote_font(double point_size) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(point_size);
    // No ligatures: "fl" drawn as one glyph reads back from the PDF as
    // something other than "Sunflower", and searching for it fails.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Recurses through nested frames, so a table inside a table cell is checked too, and the first
// frame found too wide ends the search. With the tolerance below, a 2480 pixel page accepts tables
// up to about 2487 pixels.
bool frame_fits(const QTextFrame& frame, const QAbstractTextDocumentLayout& layout, double width) {
    for (const QTextFrame* child : frame.childFrames()) {
        // A table as wide as the page comes out a few device pixels over it
        // (rounding of its borders); one that runs off is wider than that.
        if (layout.frameBoundingRect(const_cast<QTextFrame*>(child)).width() > width * 1.003)
            return false;
        if (!frame_fits(*child, layout, width))
            return false;
    }
    return true;
}

// The header and footer heights: two lines of the margin type, a rule and a gap.
double margin_band(QPaintDevice& device) {
    // Used for both the header and the footer, so the body's page height is the device height less
    // twice this.
    return 2.6 * QFontMetricsF(quote_font(margin_point_size), &device).height();
}

} // namespace

// context is moved into context_ before body_ is built, since members initialise in declaration
// order; quote_html must therefore read context_, not the parameter.
printed_quote::printed_quote(const farm_policy& policy, quote_context context)
    : context_(std::move(context)), body_(quote_html(policy, context_)) {
    // With no insured name the header is just "Premium quote".
    header_ = policy.quote.insured.empty() ? std::string("Premium quote")
                                           : "Premium quote for " + policy.quote.insured;
}

printed_quote::~printed_quote() = default;

std::unique_ptr<QTextDocument> printed_quote::laid_out(QPagedPaintDevice& device, double type_scale) const {
    auto document = std::make_unique<QTextDocument>();
    // The paint device is set first so that fonts, table widths and page breaks are measured in
    // its units.
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(quote_font(body_point_size * type_scale));
    // The document has no margin of its own: the paper's margins come from the device's page
    // layout, and the bands come from margin_band.
    document->setDocumentMargin(0);
    const double band = margin_band(device);
    if (body_.chart) {
        // As wide as the page, and well under a page high so it never stands alone.
        const double width = device.width() * 0.98;
        // For example, a 2400 pixel wide page gives a 2352 pixel chart at most about 847 high, or
        // less when 40% of the body height is smaller.
        const double height = std::min(width * 0.36, (device.height() - 2 * band) * 0.4);
        // Registered under coverage_chart_url before setHtml, so the image the HTML names there is
        // found when the text is laid out.
        document->addResource(
            QTextDocument::ImageResource, QUrl(QString::fromLatin1(coverage_chart_url)),
            coverage_chart_image(*body_.chart, width, height, device.logicalDpiY(), type_scale));
    }
    // Every inline point size in the HTML is multiplied by type_scale, as the default font above
    // is.
    document->setHtml(QString::fromStdString(scaled_quote_html(body_.html, type_scale)));
    // The page height excludes both bands; pageCount and the slices that print_quote draws follow
    // from this size.
    document->setPageSize(QSizeF(device.width(), device.height() - 2 * band));
    return document;
}

bool printed_quote::fits_width(const QTextDocument& document) {
    // The page width is the limit each nested table is checked against.
    return frame_fits(*document.rootFrame(), *document.documentLayout(), document.pageSize().width());
}

namespace {

void paint_margins(QPainter& painter, QPagedPaintDevice& device, const printed_quote& quote, double band,
                   int page, int pages) {
    const QFont font = quote_font(margin_point_size);
    painter.setFont(font);
    painter.setPen(QColor(0x44, 0x44, 0x44));
    const QFontMetricsF metrics(font, &device);
    const double width = device.width();
    const double line = metrics.height();
    const QString data =
        QStringLiteral("Rates from ") + QString::fromStdString(rates_source(quote.context()));
    const QString page_text = QStringLiteral("Page %1 of %2").arg(page).arg(pages);

    // Who the quote is for never runs into the date: a name too long for the room left is cut short.
    const QString date = QString::fromStdString(quote.context().date);
    // The name gets the width left after the date and a one-line gap, and is elided to fit there.
    const double header_width = width - metrics.horizontalAdvance(date) - line;
    painter.drawText(
        QRectF(0, 0, header_width, line), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(QString::fromStdString(quote.header()), Qt::ElideRight, header_width));
    painter.drawText(QRectF(0, 0, width, line), Qt::AlignRight | Qt::AlignVCenter, date);
    painter.drawLine(QPointF(0, 1.3 * line), QPointF(width, 1.3 * line));

    // Top of the footer band; the rule and the two text lines sit below it.
    const double footer = device.height() - band;
    painter.drawLine(QPointF(0, footer + 0.6 * line), QPointF(width, footer + 0.6 * line));
    // The rates source gives way to the page number: it is elided in its middle to the width left
    // of "Page N of M".
    const double page_width = metrics.horizontalAdvance(page_text) + line;
    painter.drawText(QRectF(0, footer + 0.8 * line, width - page_width, line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(data, Qt::ElideMiddle, width - page_width));
    painter.drawText(QRectF(0, footer + 0.8 * line, width, line), Qt::AlignRight | Qt::AlignVCenter,
                     page_text);
    painter.drawText(QRectF(0, footer + 1.8 * line, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                     quote_estimate_statement);
}

} // namespace

quote_fit print_quote(const printed_quote& quote, QPagedPaintDevice& device) {
    quote_fit fit;
    std::unique_ptr<QTextDocument> document;
    for (const layout_step& step : layout_steps) {
        // Set before laid_out, which reads the device's width and height for the page size and the
        // chart size.
        device.setPageOrientation(step.orientation);
        document = quote.laid_out(device, step.type_scale);
        // pages is filled in after the loop. If no step fits, the document and fit from the last
        // step stay.
        fit = {step.orientation, step.type_scale, printed_quote::fits_width(*document), 0};
        if (fit.fits)
            break;
    }

    // Recomputed after the loop, once the orientation is final.
    const double band = margin_band(device);
    const QSizeF body = document->pageSize();
    fit.pages = document->pageCount();
    QPainter painter(&device);
    for (int page = 0; page < fit.pages; ++page) {
        // The device starts on its first page, so only the later pages need newPage.
        if (page > 0)
            device.newPage();
        paint_margins(painter, device, quote, band, page + 1, fit.pages);
        painter.save();
        // Page n, counted from 0, shows document y from n times the body height. With a body
        // height of 3000 and a band of 200, the second page shifts by -2800, so document y 3000
        // lands just under the header. The clip keeps neighbouring pages' lines out of the bands.
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.translate(0, band - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return fit;
}

QPageLayout quote_page_layout(QPageSize::PageSizeId paper) {
    // Portrait, with 15 mm on every side; print_quote may turn it to landscape.
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QByteArray quote_pdf(const printed_quote& quote, QPageSize::PageSizeId paper, quote_fit* fit) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner scope, so it is destroyed and the PDF finished before
        // bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Zavo Calculator quote"));
        writer.setCreator(QStringLiteral("Zavo Calculator"));
        // 300 dpi is the same cap that coverage_chart_image draws at, so the chart is drawn at the
        // full device resolution with no reduction.
        writer.setResolution(300);
        writer.setPageLayout(quote_page_layout(paper));
        const quote_fit made = print_quote(quote, writer);
        if (fit)
            *fit = made;
    }
    return bytes;
}
