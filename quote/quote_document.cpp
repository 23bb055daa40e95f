#include "quote/quote_document.h"

#include "quote/quote_html.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

std::unique_ptr<QTextDocument> build_quote_document(const farm_policy& policy, const quote_context& context) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.5);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setHtml(QString::fromStdString(quote_html(policy, context)));
    return document;
}

void print_quote(QTextDocument& document, QPagedPaintDevice& device) {
    document.print(&device);
}

QByteArray quote_pdf(QTextDocument& document, QPageSize::PageSizeId paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Zavo Calculator quote"));
        writer.setCreator(QStringLiteral("Zavo Calculator"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        print_quote(document, writer);
    }
    return bytes;
}
