#pragma once

#include <QPageSize>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;
struct farm_policy;
struct quote_context;

// The quote laid out once; print, preview and PDF all render this document.
std::unique_ptr<QTextDocument> build_quote_document(const farm_policy& policy, const quote_context& context);

// Lays the document out on the device's page (with its margins) and paints it.
void print_quote(QTextDocument& document, QPagedPaintDevice& device);

// Writes the quote as a PDF; false with the reason when the file cannot be written.
bool write_quote_pdf(QTextDocument& document, const QString& path, QPageSize::PageSizeId paper,
                     QString& error);
