#pragma once

#include "quote/quote_html.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;
struct farm_policy;

// How the quote was fitted to the paper: the widest table decides. Portrait
// in the normal type when everything fits, else smaller type, else landscape.
struct quote_fit {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double type_scale = 1.0;
    bool fits = true; // false only when even the last choice overflows
    int pages = 0;
};

// The quote, rated once; print, preview and PDF all lay out this one text.
// Every page gets a header (who it is for, the date) and a footer (the rating
// data in use, what the figures are, "Page N of M").
class printed_quote {
public:
    printed_quote(const farm_policy& policy, quote_context context);
    ~printed_quote();

    // The body laid out for a page of the given size (device units) at the
    // given type scale; a fresh document each time.
    std::unique_ptr<QTextDocument> laid_out(QPagedPaintDevice& device, double type_scale) const;
    // True when no table of the laid-out document runs past its page width.
    static bool fits_width(const QTextDocument& document);

    const quote_context& context() const { return context_; }
    const std::string& html() const { return body_.html; }
    // Why the page of what the coverage buys shows no figures, when the payment model is the cause.
    const std::vector<std::string>& payment_model_problems() const { return body_.payment_model_problems; }
    // The first line of every page: who the quote is for.
    const std::string& header() const { return header_; }

private:
    quote_context context_;
    quote_body body_;
    std::string header_;
};

// The quote's paper with its margins, for the printer and the PDF alike.
QPageLayout quote_page_layout(QPageSize::PageSizeId paper);

// Fits the quote to the device's paper (it may turn the device to landscape)
// and paints every page with its header and footer.
quote_fit print_quote(const printed_quote& quote, QPagedPaintDevice& device);

// The quote as a PDF file's bytes, made in memory so that a file is only
// written whole (platform/safe_file_write.h).
QByteArray quote_pdf(const printed_quote& quote, QPageSize::PageSizeId paper, quote_fit* fit = nullptr);
