// The coverage comparison window and the printed quote of a document.

#include "county/crops.h"
#include "quote/quote_document.h"
#include "tests/ui/form_test_support.h"
#include "tests/ui/worked_farm_support.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/compare/coverage_compare_window.h"
#include "ui/data/rating_data_source.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/print/quote_printing.h"
#include "ui/view/form_101_ids.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QTextDocument>

#include <memory>

#include <sys/stat.h>

namespace {

QString cell_text(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString("(none)");
}

// The text of a PDF as pdftotext reads it.
QString pdf_text(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "(pdftotext failed: " + QString::fromLocal8Bit(process.readAllStandardError()) + ")";
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class compare_quote_test : public QObject {
    Q_OBJECT

    // The Illinois single-crop table and no whole-farm table: premiums for the
    // crops, guarantees only for the whole farm.
    worked_farm_app farm_{test_data::missing_tables()};
    CMainFrame& frame() const { return farm_.frame(); }
    doc_zavo_calc& document() const { return *frame().active_document(); }

private slots:
    void initTestCase() { QVERIFY(farm_.write_data()); }
    void init() { QVERIFY(farm_.start()); }
    void cleanup() { farm_.stop(); }

    void opens_for_the_document_with_the_worked_figures_and_marks() {
        QAction& compare = *frame().command(command_id::compare_coverage);
        QVERIFY(compare.isEnabled());
        compare.trigger();
        auto* window = frame().findChild<coverage_compare_window*>();
        QVERIFY(window);
        QCOMPARE(window->document(), &document());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        compare.trigger(); // a second time raises the same window
        QCOMPARE(frame().findChildren<coverage_compare_window*>().size(), 1);

        window->set_details(true); // every figure
        QTableWidget* corn = window->crop_table(crop_corn);
        QVERIFY(corn);
        QCOMPARE(corn->rowCount(), 5);
        QCOMPARE(cell_text(*corn, 0, 0), "65%");
        // Enterprise group at 65: guarantee, premium per acre and total, subsidy, producer premium.
        QCOMPARE(cell_text(*corn, 0, 10), "225.68");
        QCOMPARE(cell_text(*corn, 0, 12), "9.28");
        QCOMPARE(cell_text(*corn, 0, 13), "1,160");
        QCOMPARE(cell_text(*corn, 0, 15), "685");
        QCOMPARE(cell_text(*corn, 0, 17), "475");
        // The chosen cells: units at 75 (row 2), enterprise at 65 (row 0).
        QVERIFY(corn->item(2, 1)->data(coverage_compare_window::chosen_role).toBool());
        QVERIFY(!corn->item(0, 1)->data(coverage_compare_window::chosen_role).toBool());
        QVERIFY(corn->item(0, 10)->data(coverage_compare_window::chosen_role).toBool());
        int lowest = 0;
        for (int row = 0; row < corn->rowCount(); ++row)
            for (int column : {1, 10})
                lowest += corn->item(row, column)->data(coverage_compare_window::lowest_role).toBool();
        QCOMPARE(lowest, 1);

        // No whole-farm table: the whole-farm cells have guarantees, no premiums, and the reason.
        QTableWidget* farm = window->whole_farm_table();
        QVERIFY(farm);
        QCOMPARE(cell_text(*farm, 1, 1), "220.31");
        // The README's picture of the window: ZAVO_PICTURES=DIR writes it there.
        if (const QString pictures = qEnvironmentVariable("ZAVO_PICTURES"); !pictures.isEmpty()) {
            window->resize(1500, 860);
            QTest::qWait(50);
            window->grab().save(pictures + "/compare-window.png");
        }
        QCOMPARE(cell_text(*farm, 1, 3), "");
        QVERIFY(farm->item(1, 3)->toolTip().contains("No whole-farm rating table for Illinois"));
    }

    void follows_an_edit_on_the_form() {
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        QVERIFY(window);
        QCOMPARE(cell_text(*window->crop_table(crop_corn), 0, 10), "225.68");
        const double price_before = document().policy.inputs.price[crop_corn];
        QLineEdit& price =
            control_at<QLineEdit>(*frame().child_frames().front()->view(), form_101::price_edit[crop_corn]);
        type_into(price, "4.00");
        QTest::keyClick(&price, Qt::Key_Return);
        // 4.00 x mean APH yield 124 x 0.65
        QCOMPARE(cell_text(*window->crop_table(crop_corn), 0, 10), "322.40");
        // The form's price is not written into the document by the comparison.
        QCOMPARE(document().policy.inputs.price[crop_corn], price_before);
    }

    void double_click_and_enter_choose_the_level() {
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTableWidget* corn = window->crop_table(crop_corn);
        // Units group, row 80%.
        const QRect cell = corn->visualRect(corn->model()->index(3, 2));
        QTest::mouseClick(corn->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(corn->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(document().policy.inputs.coverage_level[crop_corn], 80);
        corn = window->crop_table(crop_corn); // rebuilt with the new marks
        QVERIFY(corn->item(3, 1)->data(coverage_compare_window::chosen_role).toBool());

        // Enter on an enterprise cell sets the enterprise level.
        corn->setFocus();
        corn->setCurrentCell(4, 12);
        QTest::keyClick(corn, Qt::Key_Return);
        QCOMPARE(document().policy.inputs.enterprise_coverage_level[crop_corn], 85);

        QTableWidget* farm = window->whole_farm_table();
        farm->setFocus();
        farm->setCurrentCell(0, 1);
        QTest::keyClick(farm, Qt::Key_Return);
        QCOMPARE(document().policy.inputs.whole_farm_coverage_level, 65);
    }

    void export_writes_the_csv() {
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        QTemporaryDir dir;
        const QString path = dir.filePath("coverage.csv");
        QString error;
        QVERIFY2(window->export_csv(path, error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.front().startsWith("crop,crop_name,structure,coverage_level,chosen,lowest,"));
        const QStringList corn_65 = lines.filter("1,Corn,enterprise,65,true,");
        QCOMPARE(corn_65.size(), 1);
        QVERIFY2(corn_65.front().contains(",125.00,225.68,28210,9.28,1160,5.48,685,3.80,475,1.68,"),
                 qPrintable(corn_65.front()));
        // 2 crops x 5 levels x 2 structures, 5 whole-farm levels, the header.
        QCOMPARE(lines.size(), 1 + 20 + 5);
        QVERIFY(!dir.path().isEmpty() && !window->export_csv(dir.filePath("missing/x.csv"), error));
        QVERIFY(error.contains("missing/x.csv"));

        // A FIFO is refused without being opened (opening it would wait for a reader).
        const QString pipe = dir.filePath("pipe.csv");
        QCOMPARE(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        QVERIFY(!window->export_csv(pipe, error));
        QCOMPARE(error, "Could not write " + pipe + ": is a FIFO, not a regular file.");
    }

    // Corn's acres no one can mean: its cells and those of the whole-farm page
    // are empty with the reason, in the window and in the quote.
    void inputs_that_cannot_be_meant_leave_cells_empty_with_the_reason() {
        document().policy.inputs.units(crop_corn).head()->acres = -5.0;
        document().notify_inputs_changed();
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        QVERIFY(window);
        const QString reason = "Crop Acres 1 01 = -5 is negative";
        QTableWidget* corn = window->crop_table(crop_corn);
        QVERIFY(corn);
        for (int column : {1, 2, 10, 11, 12}) {
            QCOMPARE(cell_text(*corn, 0, column), "");
            QVERIFY(corn->item(0, column)->toolTip().contains(reason));
        }
        QVERIFY(!cell_text(*window->crop_table(crop_soybeans), 0, 1).isEmpty());
        QCOMPARE(cell_text(*window->whole_farm_table(), 1, 1), "");
        QVERIFY(control_at<QLabel>(*window, "notices").text().contains(reason));

        QTemporaryDir dir;
        const QString path = dir.filePath("quote.pdf");
        QString error;
        QVERIFY2(export_document_quote_pdf(document(), path, error), qPrintable(error));
        const QString text = pdf_text(path);
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.contains("Not rated"), qPrintable(text));
        for (const char* figure : {"225.68", "1,633", "220.31"})
            QVERIFY2(!text.contains(figure), figure);
    }

    void export_pdf_holds_the_worked_figures() {
        QTemporaryDir dir;
        const QString path = dir.filePath("quote.pdf");
        QString error;
        // The payment page prices on the document's own assumptions.
        document().policy.risk.draws = 2000;
        document().policy.risk.seed = 11;
        QVERIFY2(export_document_quote_pdf(document(), path, error), qPrintable(error));
        const QString text = pdf_text(path);
        for (const char* expected :
             {"Premium Quote", "Illinois", "Adams", "252.00", "16.33", "1,633", "898", "735", "225.68",
              "9.28", "1,160", "685", "475", "171.60", "784", "Coverage Comparison",
              "No whole-farm rating table for Illinois", "What this coverage buys",
              "Technical: 2,000 simulated seasons, seed 11."})
            QVERIFY2(text.contains(expected), expected);
        QVERIFY(!text.contains("built into the calculator"));

        // Print and Print Preview paint the same document on a printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        print_quote(*document_quote(document()), printer);
        const QString printed = pdf_text(dir.filePath("printed.pdf"));
        for (const char* expected :
             {"Premium Quote", "252.00", "1,633", "225.68", "Coverage Comparison", "What this coverage buys"})
            QVERIFY2(printed.contains(expected), expected);

        // The quote names the rating data it was rated on.
        farm_.app().rating_data().use_builtin();
        QVERIFY2(export_document_quote_pdf(document(), dir.filePath("built-in.pdf"), error),
                 qPrintable(error));
        QVERIFY(pdf_text(dir.filePath("built-in.pdf"))
                    .contains("Rates from the tables built into the calculator"));

        // A file that is not a PDF, picked by mistake, is left as it is.
        const QString scenario = dir.filePath("farm.ini");
        {
            QFile file(scenario);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nUnits Corn=1\n");
        }
        QVERIFY(!export_document_quote_pdf(document(), scenario, error));
        QCOMPARE(error, "Cannot write " + scenario +
                            ": it is not a PDF file (a PDF starts with %PDF-) and is left as it is.");
        QFile file(scenario);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Settings]\nUnits Corn=1\n"));
    }
};

QTEST_MAIN(compare_quote_test)
#include "compare_quote_test.moc"
