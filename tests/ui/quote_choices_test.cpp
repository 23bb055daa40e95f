// One farmer at a time: what the farmer buys chosen in Quote Details and
// shown on the main form, the agent's own details remembered for every new
// quote, File > New Farm, and the quote's files and paper as the PDF's.

#include "app_test_support.h"

#include "county/crops.h"
#include "model/quote_details.h"
#include "quote/quote_document.h"
#include "tests/engine/fixtures.h"
#include "ui/document/quote_details_dialog.h"
#include "ui/document/scenario_file.h"
#include "ui/print/quote_printing.h"
#include "ui/view/bought_premium_panel.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The worked Illinois farm: Corn's two units at 75% and one Soybeans unit.
farm_policy worked_farm() {
    farm_policy policy;
    fixtures::load_whole_farm_example(policy);
    policy.inputs.coverage_level[crop_corn] = 75;
    return policy;
}

QString write_scenario(const QString& path, const farm_policy& policy) {
    QString error;
    if (!write_scenario_file(policy, path, error))
        qFatal("cannot write %s", qPrintable(error));
    return path;
}

per_crop<bool> corn_and_soybeans() {
    per_crop<bool> crops{};
    crops[crop_corn] = crops[crop_soybeans] = true;
    return crops;
}

} // namespace

class quote_choices_test : public QObject {
    Q_OBJECT

    std::unique_ptr<memory_profile_store> store_;
    std::unique_ptr<zavo_calc_2002_app> app_;
    QTemporaryDir dir_;
    CMainFrame& frame() const { return app_->main_frame(); }

    void start() {
        app_ = std::make_unique<zavo_calc_2002_app>(*store_);
        QVERIFY(app_->init_instance({}));
        QApplication::setActiveWindow(&frame());
    }

    CChildFrame* open(const farm_policy& policy) {
        QString error;
        CChildFrame* opened =
            frame().open_document_file(write_scenario(dir_.filePath("farm.zavo"), policy), error);
        if (!opened)
            qWarning("%s", qPrintable(error));
        return opened;
    }

private slots:
    void init() { store_ = std::make_unique<memory_profile_store>(); }
    void cleanup() {
        app_.reset();
        store_.reset();
    }

    // The choices show the value used; one the program does not know is kept
    // unless the user changes it, and a crop in the whole-farm unit waits.
    void the_dialog_keeps_what_it_is_not_told_to_change() {
        quote_details given;
        given.structure[crop_soybeans] = "Enterprise";    // hand-written, not known
        given.structure[crop_canola] = "Enterprise Unit"; // a crop the quote does not list
        given.what_if_grid = "sometimes";                 // hand-written, not known
        quote_details_dialog dialog(given, corn_and_soybeans());
        auto& corn = control_at<QComboBox>(dialog, "Corn Structure");
        auto& soybeans = control_at<QComboBox>(dialog, "Soybeans Structure");
        auto& whole_farm = control_at<QComboBox>(dialog, "Whole Farm Unit");
        QVERIFY(dialog.findChild<QComboBox*>("Canola Structure") == nullptr);
        QCOMPARE(corn.currentText(), QString("Units"));
        QVERIFY(soybeans.currentText().startsWith("Enterprise (not known"));
        auto& grid = control_at<QCheckBox>(dialog, "What-If Grid");
        QCOMPARE(grid.checkState(), Qt::PartiallyChecked);
        QVERIFY(grid.text().contains("\"sometimes\" not known"));
        QCOMPARE(dialog.details(), given); // looked at, not changed
        // The user guide's picture of the dialog: ZAVO_PICTURES=DIR writes it there.
        if (const QString pictures = qEnvironmentVariable("ZAVO_PICTURES"); !pictures.isEmpty()) {
            quote_details shown_details;
            shown_details.insured = "Ada Lindqvist";
            shown_details.farm = "North Quarter";
            shown_details.agent = "Sam Ortiz";
            shown_details.agency = "Prairie Mutual";
            shown_details.crop_year = "2027";
            shown_details.what_if_grid = "Yes";
            quote_details_dialog shown(shown_details, corn_and_soybeans());
            shown.show();
            QTest::qWait(50);
            shown.grab().save(pictures + "/quote-details-dialog.png");
        }

        corn.setCurrentIndex(corn.findData("Enterprise Unit"));
        whole_farm.setCurrentIndex(whole_farm.findData("Yes"));
        QVERIFY(!corn.isEnabled() && !soybeans.isEnabled());
        const quote_details chosen = dialog.details();
        QCOMPARE(chosen.structure[crop_corn], std::string("Enterprise Unit"));
        QCOMPARE(chosen.structure[crop_soybeans], std::string("Enterprise"));
        QCOMPARE(chosen.structure[crop_canola], std::string("Enterprise Unit"));
        QCOMPARE(chosen.whole_farm, std::string("Yes"));
        QCOMPARE(bought_structure_of(chosen, crop_corn), bought_structure::whole_farm);
        QCOMPARE(chosen.what_if_grid, std::string("sometimes"));

        // A click on the half-ticked box chooses; after it the box ticks and unticks.
        grid.click();
        QCOMPARE(dialog.details().what_if_grid, std::string("Yes"));
        QVERIFY(!grid.text().contains("not known"));
        grid.click();
        QCOMPARE(dialog.details().what_if_grid, std::string("No"));
        // Left unticked, an absent choice stays absent.
        quote_details_dialog untouched(quote_details{}, corn_and_soybeans());
        QVERIFY(!control_at<QCheckBox>(untouched, "What-If Grid").isChecked());
        QVERIFY(untouched.details().empty());
    }

    // Under the crops: what each bought structure costs and the farm's total,
    // following Quote Details and the form.
    void the_main_form_shows_what_the_farmer_pays() {
        start();
        CChildFrame* opened = open(worked_farm());
        QVERIFY(opened);
        const auto& panel = control_at<bought_premium_panel>(*opened->view(), "bought_premiums");
        QStringList lines = panel.shown_text().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith("Corn\tBasic/Optional Units at 75%\t$"), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("Soybeans\tBasic/Optional Units at 65%\t$"), qPrintable(lines[1]));
        const auto dollars = [](const QString& line, int field) {
            return line.section('\t', field, field).remove('$').remove(',').toDouble();
        };
        QCOMPARE(dollars(lines[2], 2), dollars(lines[0], 2) + dollars(lines[1], 2));
        QVERIFY(dollars(lines[2], 3) > 0);

        // What the quote's first page shows, the same figures.
        const QString quote = QString::fromStdString(document_quote(*opened->document())->html());
        QVERIFY(quote.contains(QStringLiteral(">%1<").arg(lines[2].section('\t', 2, 2).remove('$'))));

        quote_details details = opened->document()->policy.quote;
        details.structure[crop_corn] = "Enterprise Unit";
        opened->document()->set_quote_details(details);
        lines = panel.shown_text().split('\n');
        QVERIFY2(lines[0].startsWith("Corn\tEnterprise Unit at 65%\t$"), qPrintable(lines[0]));
        // The user guide's picture of the main form: ZAVO_PICTURES=DIR writes it there.
        if (const QString pictures = qEnvironmentVariable("ZAVO_PICTURES"); !pictures.isEmpty()) {
            opened->showMaximized();
            frame().resize(940, 820);
            QTest::qWait(50);
            opened->view()->widget()->grab().save(pictures + "/main-form-premiums.png");
        }

        // A whole farm without its table: its premium and the total are empty, with why.
        details.whole_farm = "Yes";
        opened->document()->set_quote_details(details);
        lines = panel.shown_text().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1], QString("Farm total\t\t\t"));
        const QString reasons = control_at<QLabel>(panel, "bought_premiums_reasons").text();
        QVERIFY(reasons.contains("No farm total"));
        QVERIFY2(!reasons.contains(".."), qPrintable(reasons));
    }

    // The agent's own details reach every new quote; New keeps the remembered
    // inputs, New Farm starts without the last farmer's units and Insured.
    void the_agent_is_remembered_and_a_new_farm_starts_clean() {
        start();
        farm_policy farm = worked_farm();
        farm.inputs.price[crop_corn] = 4.62;
        CChildFrame* opened = open(farm);
        QVERIFY(opened);
        quote_details details;
        details.insured = "Ada Lindqvist";
        details.agent = "Sam Ortiz";
        details.agency = "Prairie Mutual";
        opened->document()->set_quote_details(details);
        QString error;
        QVERIFY2(opened->document()->on_save_document(opened->document()->path_name(), error),
                 qPrintable(error));
        opened->close(); // its inputs become the remembered ones
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const doc_zavo_calc& kept = *frame().on_file_new()->document();
        QCOMPARE(kept.policy.quote.agent, std::string("Sam Ortiz"));
        QCOMPARE(kept.policy.quote.agency, std::string("Prairie Mutual"));
        QVERIFY(kept.policy.quote.insured.empty());
        QCOMPARE(kept.policy.inputs.units(crop_corn).count(), 2);

        const doc_zavo_calc& fresh = *frame().on_file_new_farm()->document();
        QCOMPARE(fresh.policy.quote.agent, std::string("Sam Ortiz"));
        QCOMPARE(fresh.policy.quote.agency, std::string("Prairie Mutual"));
        QVERIFY(fresh.policy.quote.insured.empty());
        for (const int crop : all_crops())
            QVERIFY(fresh.policy.inputs.units(crop).empty());
        QCOMPARE(fresh.policy.inputs.state_fips, 17);
        QCOMPARE(fresh.policy.inputs.county_fips, 1);
        QCOMPARE(fresh.policy.inputs.price[crop_corn], 4.62);
        QCOMPARE(fresh.policy.inputs.coverage_level[crop_corn], 75);
    }

    // Files made from a scenario are offered beside it under its name; a
    // new one's under its title.
    void files_are_offered_beside_the_scenario() {
        start();
        const doc_zavo_calc& untitled = *frame().active_document();
        QCOMPARE(untitled.suggested_path(".pdf"), untitled.title() + ".pdf");
        CChildFrame* opened = open(worked_farm());
        QVERIFY(opened);
        QCOMPARE(opened->document()->scenario_name(), QString("farm"));
        QCOMPARE(opened->document()->suggested_path(".pdf"), dir_.filePath("farm.pdf"));
        QCOMPARE(opened->document()->suggested_path(".zavo"), dir_.filePath("farm.zavo"));
    }

    // File > Print lays the quote out on the paper and margins of Export PDF.
    void print_has_the_margins_of_the_pdf() {
        for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
            QPrinter printer(QPrinter::HighResolution);
            prepare_quote_printer(printer, paper);
            const QPageLayout wanted = quote_page_layout(paper);
            QCOMPARE(printer.pageLayout().pageSize().id(), paper);
            QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter),
                     wanted.margins(QPageLayout::Millimeter));
            QVERIFY(printer.pageLayout().margins(QPageLayout::Inch).left() > 0.55);
        }
    }
};

QTEST_MAIN(quote_choices_test)
#include "quote_choices_test.moc"
