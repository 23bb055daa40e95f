#pragma once

#include <QString>

#include <memory>

class QTextDocument;
class QWidget;
class doc_zavo_calc;

// The printed quote of a document as the user sees it (the form's values
// included), laid out once and shared by Print, Print Preview and Export PDF.
std::unique_ptr<QTextDocument> document_quote(const doc_zavo_calc& document);

void print_document_quote(QWidget* parent, const doc_zavo_calc& document);
void preview_document_quote(QWidget* parent, const doc_zavo_calc& document);
// Writes the quote as a PDF on the locale's paper (Letter or A4), whole or not
// at all, replacing only a PDF; false with the reason.
bool export_document_quote_pdf(const doc_zavo_calc& document, const QString& path, QString& error);
