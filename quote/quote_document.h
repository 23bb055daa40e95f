#pragma once

#include <QByteArray>
#include <QPageSize>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;
struct farm_policy;
struct quote_context;

// The quote laid out once; print, preview and PDF all render this document.
std::unique_ptr<QTextDocument> build_quote_document(const farm_policy& policy, const quote_context& context);

// Lays the document out on the device's page (with its margins) and paints it.
void print_quote(QTextDocument& document, QPagedPaintDevice& device);

// The quote as a PDF file's bytes, made in memory so that a file is only
// written whole (platform/safe_file_write.h).
QByteArray quote_pdf(QTextDocument& document, QPageSize::PageSizeId paper);
