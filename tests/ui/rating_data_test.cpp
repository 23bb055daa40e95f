// Rating data chosen at run time: the Rating Data dialog, the remembered
// choice, the status bar pane, and documents rating on the data in use.

#include "county/crops.h"
#include "model/memory_profile_store.h"
#include "support/data_directory.h"
#include "tests/engine/fixtures.h"
#include "tests/ui/control_lookup.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/data/rating_data_choice.h"
#include "ui/data/rating_data_dialog.h"
#include "ui/data/rating_data_source.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/property_page_crop.h"
#include "ui/sheet/propsheet_calculator.h"
#include "ui/sheet/whole_farm_page_ids.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

void write_file(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Figures of a whole-farm page row, crop page row 1: guarantee, per-acre
// premium, total premium, subsidy, producer premium.
constexpr int whole_farm = whole_farm_page_ids::whole_farm_row;
constexpr int whole_farm_row_ids[5] = {whole_farm_page_ids::selected_guarantee_label[whole_farm],
                                       whole_farm_page_ids::premium_per_acre_label[whole_farm],
                                       whole_farm_page_ids::total_premium_label[whole_farm],
                                       whole_farm_page_ids::subsidy_label[whole_farm],
                                       whole_farm_page_ids::producer_premium_label[whole_farm]};
constexpr int crop_row_one_ids[5] = {crop_page_ids::revenue_guarantee_label[0],
                                     crop_page_ids::premium_per_acre_label[0],
                                     crop_page_ids::total_premium_label[0], crop_page_ids::subsidy_label[0],
                                     crop_page_ids::producer_premium_label[0]};

QStringList figures(const QWidget& page, const int (&ids)[5]) {
    QStringList texts;
    for (int id : ids)
        texts << control_at<QLabel>(page, id).text();
    return texts;
}

QString notice(const QWidget& page) {
    const auto* line = find_control<QLabel>(page, "missing_data_notice");
    return line && !line->isHidden() ? line->text() : QString();
}

QString cell(const QTableWidget& table, const QString& state, int column) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0)->text() == state)
            return table.item(row, column)->text();
    return "(no row)";
}

QStringList illinois_row(const QTableWidget& table) {
    QStringList texts;
    for (int column = 1; column < table.columnCount(); ++column)
        texts << cell(table, "Illinois", column);
    return texts;
}

} // namespace

class rating_data_test : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString good_;   // the Illinois tables only
    QString bad_;    // good_ with a fault in its whole-farm file
    QString sparse_; // no whole-farm table; Minnesota yields in Becker only, no Minnesota table

private slots:
    void initTestCase() {
        QVERIFY(scratch_.isValid());
        good_ = scratch_.filePath("good");
        bad_ = scratch_.filePath("bad");
        sparse_ = scratch_.filePath("sparse");
        QVERIFY(test_data::write_data_directory(good_.toStdString(), test_data::illinois_tables()));
        QVERIFY(test_data::write_data_directory(bad_.toStdString(), test_data::illinois_tables()));
        write_file(bad_ + "/whole_farm_b_values.tsv", "# one bad line\n17\t400\t0\t0\n");
        QVERIFY(test_data::write_data_directory(sparse_.toStdString(), test_data::missing_tables()));
    }

    void dialog_lists_the_chosen_directorys_tables() {
        rating_data_source source;
        memory_profile_store settings;
        rating_data_dialog dialog(source, settings);
        QVERIFY(dialog.source_label().text().contains("built-in"));
        QCOMPARE(dialog.state_table().rowCount(), 16);
        // Where the tables come from, and the data notes (not installed beside a test).
        QVERIFY(dialog.provenance_label().text().contains("public Census county list"));
        QVERIFY(dialog.provenance_label().text().contains("data-notes.md"));
        // The README's picture of the dialog: ZAVO_PICTURES=DIR writes it there.
        if (const QString pictures = qEnvironmentVariable("ZAVO_PICTURES"); !pictures.isEmpty()) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.grab().save(pictures + "/rating-data-dialog.png");
        }
        const QStringList built_in_illinois = illinois_row(dialog.state_table());

        QVERIFY(dialog.choose_directory(sparse_));
        QCOMPARE(cell(dialog.state_table(), "Illinois", 3), "4 columns");
        QCOMPARE(cell(dialog.state_table(), "Illinois", 4), "absent");

        QSignalSpy changed(&source, &rating_data_source::data_changed);
        QVERIFY(dialog.choose_directory(good_));
        QCOMPARE(changed.count(), 1);
        QVERIFY(dialog.source_label().text().contains(QDir::toNativeSeparators(good_)));
        QVERIFY(dialog.provenance_label().text().contains("as they were supplied there"));
        QCOMPARE(cell(dialog.state_table(), "Illinois", 1), "102");
        QCOMPARE(cell(dialog.state_table(), "Illinois", 4), "2 columns");
        QCOMPARE(cell(dialog.state_table(), "Indiana", 4), "2 columns");
        QCOMPARE(cell(dialog.state_table(), "Minnesota", 3), "absent");
        QCOMPARE(QString::fromStdString(settings.read_string("Rating Data", "Directory", "")), good_);
        QVERIFY(!settings.raw_text("Settings", "Directory"));

        dialog.use_builtin();
        QVERIFY(source.is_builtin());
        QVERIFY(dialog.source_label().text().contains("built-in"));
        QCOMPARE(illinois_row(dialog.state_table()), built_in_illinois);
        QCOMPARE(QString::fromStdString(settings.read_string("Rating Data", "Directory", "x")), "");
    }

    void a_directory_with_a_bad_line_is_refused_and_the_data_stays() {
        rating_data_source source;
        memory_profile_store settings;
        rating_data_dialog dialog(source, settings);
        QVERIFY(dialog.choose_directory(good_));
        QSignalSpy changed(&source, &rating_data_source::data_changed);

        QVERIFY(!dialog.choose_directory(bad_));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(source.directory(), good_);
        QVERIFY(!dialog.faults_view().isHidden());
        QVERIFY2(dialog.faults_view().toPlainText().contains("whole_farm_b_values.tsv:2: field 2 (X index)"),
                 qPrintable(dialog.faults_view().toPlainText()));
        QCOMPARE(cell(dialog.state_table(), "Illinois", 4), "2 columns");
        QCOMPARE(QString::fromStdString(settings.read_string("Rating Data", "Directory", "")), good_);
    }

    void the_choice_outlives_a_restart_and_shows_in_the_status_bar() {
        memory_profile_store settings;
        {
            zavo_calc_2002_app app(settings);
            QVERIFY(app.init_instance({}));
            auto* pane = find_control<QLabel>(*app.main_frame().statusBar(), "rating_data_pane");
            QVERIFY(pane);
            QCOMPARE(pane->text(), "Rating data: built-in");
            rating_data_dialog dialog(app.rating_data(), settings);
            QVERIFY(dialog.choose_directory(good_));
            QCOMPARE(pane->text(), "Rating data: good");
            QCOMPARE(pane->toolTip(), QDir::toNativeSeparators(good_));
            QVERIFY(app.main_frame().command(command_id::rating_data));
        }
        zavo_calc_2002_app restarted(settings);
        QVERIFY(restarted.init_instance({}));
        QCOMPARE(restarted.rating_data().directory(), good_);
        QVERIFY(restarted.rating_data_notice().isEmpty());
        QCOMPARE(control_at<QLabel>(*restarted.main_frame().statusBar(), "rating_data_pane").text(),
                 "Rating data: good");
    }

    void a_remembered_directory_that_fails_starts_on_built_in_and_says_why() {
        memory_profile_store settings;
        settings.write_string("Rating Data", "Directory", bad_.toStdString());
        zavo_calc_2002_app app(settings);
        QVERIFY(app.init_instance({}));
        QVERIFY(app.rating_data().is_builtin());
        QVERIFY(app.rating_data_notice().contains(bad_));
        QVERIFY(app.rating_data_notice().contains("whole_farm_b_values.tsv:2:"));
        QVERIFY(find_control<QMessageBox>(app.main_frame(), "notice"));

        memory_profile_store gone;
        gone.write_string("Rating Data", "Directory", scratch_.filePath("gone").toStdString());
        zavo_calc_2002_app second(gone);
        QVERIFY(second.init_instance({}));
        QVERIFY(second.rating_data().is_builtin());
        QVERIFY(second.rating_data_notice().contains("counties.tsv: cannot read"));
    }

    void choosing_a_directory_re_rates_the_open_document() {
        memory_profile_store settings;
        zavo_calc_2002_app app(settings);
        QVERIFY(app.init_instance({"--data", sparse_}));
        doc_zavo_calc& document = *app.main_frame().child_frames().front()->document();
        fixtures::load_whole_farm_example(document.policy);

        propsheet_calculator sheet(document.policy, &document);
        sheet.show();
        sheet.tabs().setCurrentIndex(7);
        QWidget& page = sheet.page(7);
        // No whole-farm table, so no whole-farm premium and no minimum-rate stand-in.
        QCOMPARE(figures(page, whole_farm_row_ids), QStringList({"220.31", "", "", "", ""}));
        QCOMPARE(notice(page),
                 "No whole-farm rating table for Illinois is loaded: whole-farm premiums cannot be "
                 "rated. File > Rating Data\u2026 loads one.");

        rating_data_dialog dialog(app.rating_data(), settings);
        QVERIFY(dialog.choose_directory(good_));
        QCOMPARE(figures(page, whole_farm_row_ids), QStringList({"220.31", "9.67", "1,983", "1,171", "812"}));
        QCOMPARE(notice(page), QString());
        QCOMPARE(document.policy.data, &app.rating_data().data());
    }

    void a_crop_page_without_its_table_shows_empty_premiums_and_the_notice() {
        memory_profile_store settings;
        settings.write_integer("Settings", "State FIPS", 27);
        settings.write_integer("Settings", "County FIPS", 5); // Becker: yields, no single-crop table
        zavo_calc_2002_app app(settings);
        QVERIFY(app.init_instance({"--data", sparse_}));
        doc_zavo_calc& document = *app.main_frame().child_frames().front()->document();
        document.policy.inputs.coverage_level[crop_corn] = 75;
        fixtures::add_unit(document.policy, crop_corn, 100, 1.0, 120, 116, 0.05);

        property_page_crop page(document.policy, &document, crop_corn);
        page.load_inputs();
        QCOMPARE(figures(page, crop_row_one_ids), QStringList({"252.00", "", "", "", ""}));
        QCOMPARE(notice(page),
                 "No single-crop rating table for Minnesota is loaded: premiums cannot be rated. "
                 "File > Rating Data\u2026 loads one.");
    }

    void data_on_the_command_line_is_used_for_the_run() {
        memory_profile_store settings;
        zavo_calc_2002_app app(settings);
        QVERIFY(app.init_instance({"--data", good_}));
        QCOMPARE(app.rating_data().directory(), good_);
        QCOMPARE(app.main_frame().child_frames().size(), 1);
        QCOMPARE(QString::fromStdString(settings.read_string("Rating Data", "Directory", "")), "");
    }
};

QTEST_MAIN(rating_data_test)
#include "rating_data_test.moc"
