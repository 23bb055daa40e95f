#pragma once

#include <QPageSize>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;
class doc_zavo_calc;
class printed_quote;

// The printed quote of a document as the user sees it (the form's values
// included), rated once and shared by Print, Print Preview and Export PDF.
std::unique_ptr<printed_quote> document_quote(const doc_zavo_calc& document);

// The printer on the quote's paper with the margins the PDF has.
void prepare_quote_printer(QPrinter& printer, QPageSize::PageSizeId paper);

// Print and Print Preview start on the given paper; the dialogs may change it.
void print_document_quote(QWidget* parent, const doc_zavo_calc& document, QPageSize::PageSizeId paper);
void preview_document_quote(QWidget* parent, const doc_zavo_calc& document, QPageSize::PageSizeId paper);
// Writes the quote as a PDF on the given paper, whole or not at all, replacing
// only a PDF; false with the reason.
bool export_document_quote_pdf(const doc_zavo_calc& document, const QString& path, QString& error,
                               QPageSize::PageSizeId paper = QPageSize::Letter);
