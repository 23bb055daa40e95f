#include "cli/quote_pdf.h"

#include "cli/standard_output.h"
#include "platform/safe_file_write.h"
#include "quote/quote_document.h"

#include <QDate>
#include <QGuiApplication>

#include <cstdio>

bool write_quote_pdf_file(const farm_policy& policy, const quote_context& given, const std::string& path,
                          bool a4_paper, std::string& error) {
    // Refused before the quote is laid out; checked again as it is written.
    if (const std::optional<std::string> problem = write_target_problem(path, existing_file::replace_pdf)) {
        error = "cannot write " + path + ": " + *problem;
        return false;
    }
    // Laying text out needs a Gui application; the tool never shows a window,
    // and Qt's own chatter about the session is not the tool's to print.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "zavo: %s\n", qPrintable(message));
    });
    int argc = 1;
    char name[] = "zavo";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    quote_context context = given;
    context.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const printed_quote quote(policy, context);
    // The quote is whole without them; its payment page says why they are missing.
    for (const std::string& problem : quote.payment_model_problems())
        print_error("warning: no payment figures in the quote: " + problem);
    const QByteArray pdf = quote_pdf(quote, a4_paper ? QPageSize::A4 : QPageSize::Letter);
    // Whatever else is at the path (the scenario being quoted, say) is kept.
    if (const std::optional<std::string> problem =
            write_file_safely(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                              existing_file::replace_pdf)) {
        error = "cannot write " + path + ": " + *problem;
        return false;
    }
    return true;
}
