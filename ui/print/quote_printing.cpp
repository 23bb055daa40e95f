#include "ui/print/quote_printing.h"

#include "model/farm_policy.h"
#include "platform/safe_file_write.h"
#include "quote/quote_document.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_snapshot.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

std::unique_ptr<printed_quote> document_quote(const doc_zavo_calc& document) {
    const farm_policy snapshot = snapshot_document(document);
    quote_context context;
    context.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // A scenario not saved has no name the farmer would know.
    if (!document.path_name().isEmpty())
        context.document_name = QFileInfo(document.path_name()).fileName().toStdString();
    context.rating_data = document.rating_data_directory().toStdString();
    return std::make_unique<printed_quote>(snapshot, context);
}

void prepare_quote_printer(QPrinter& printer, QPageSize::PageSizeId paper) {
    printer.setPageLayout(quote_page_layout(paper));
}

void print_document_quote(QWidget* parent, const doc_zavo_calc& document, QPageSize::PageSizeId paper) {
    QPrinter printer(QPrinter::HighResolution);
    prepare_quote_printer(printer, paper);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Print Quote");
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::unique_ptr<printed_quote> quote = document_quote(document);
    print_quote(*quote, printer);
}

void preview_document_quote(QWidget* parent, const doc_zavo_calc& document, QPageSize::PageSizeId paper) {
    QPrinter printer(QPrinter::HighResolution);
    prepare_quote_printer(printer, paper);
    const std::unique_ptr<printed_quote> quote = document_quote(document);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle("Print Preview");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&quote](QPrinter* target) { print_quote(*quote, *target); });
    preview.exec();
}

bool export_document_quote_pdf(const doc_zavo_calc& document, const QString& path, QString& error,
                               QPageSize::PageSizeId paper) {
    const std::unique_ptr<printed_quote> quote = document_quote(document);
    const QByteArray pdf = quote_pdf(*quote, paper);
    // A file the user picked by mistake (a scenario, say) is never replaced by the quote.
    if (const std::optional<std::string> problem =
            write_file_safely(QFile::encodeName(path).toStdString(),
                              std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                              existing_file::replace_pdf)) {
        error = QStringLiteral("Cannot write %1: %2.").arg(path, QString::fromStdString(*problem));
        return false;
    }
    return true;
}
