// Rating data chosen at run time: the Rating Data dialog, the remembered
// choice, the status bar pane, and documents rating on the data in use.

#include "model/memory_profile_store.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/data/rating_data_choice.h"
#include "ui/data/rating_data_dialog.h"
#include "ui/data/rating_data_source.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"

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

QByteArray source_file(const char* name) {
    QFile file(QStringLiteral(ZAVO_SOURCE_DIR "/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A made-up Illinois whole-farm table holding only the constant terms that
// the Corn and Soybeans worked example sums to.
QByteArray illinois_whole_farm_table() {
    QByteArray text = "# made-up test table\n";
    for (int i = 0; i < 330; ++i)
        text += "17\t" + QByteArray::number(i) + (i == 0 ? "\t0.043915946\t0.062606877\n" : "\t0\t0\n");
    return text;
}

// A directory with the shipped counties and single-crop table and the
// made-up Illinois whole-farm table.
void write_fixture_directory(const QString& directory) {
    QDir().mkpath(directory);
    write_file(directory + "/counties.tsv", source_file("counties.tsv"));
    write_file(directory + "/single_crop_b_values.tsv", source_file("single_crop_b_values.tsv"));
    write_file(directory + "/whole_farm_b_values.tsv", illinois_whole_farm_table());
}

QString cell(const QTableWidget& table, const QString& state, int column) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, 0)->text() == state)
            return table.item(row, column)->text();
    return "(no row)";
}

} // namespace

class rating_data_test : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString good_;
    QString bad_;

private slots:
    void initTestCase() {
        QVERIFY(scratch_.isValid());
        good_ = scratch_.filePath("good");
        bad_ = scratch_.filePath("bad");
        write_fixture_directory(good_);
        write_fixture_directory(bad_);
        write_file(bad_ + "/whole_farm_b_values.tsv", "# one bad line\n17\t400\t0\t0\n");
    }

    void dialog_lists_the_chosen_directorys_tables() {
        rating_data_source source;
        memory_profile_store settings;
        rating_data_dialog dialog(source, settings);
        QVERIFY(dialog.source_label().text().contains("built-in"));
        QCOMPARE(dialog.state_table().rowCount(), 16);
        QCOMPARE(cell(dialog.state_table(), "Illinois", 3), "4 columns");
        QCOMPARE(cell(dialog.state_table(), "Illinois", 4), "absent");

        QSignalSpy changed(&source, &rating_data_source::data_changed);
        QVERIFY(dialog.choose_directory(good_));
        QCOMPARE(changed.count(), 1);
        QVERIFY(dialog.source_label().text().contains(QDir::toNativeSeparators(good_)));
        QCOMPARE(cell(dialog.state_table(), "Illinois", 1), "102");
        QCOMPARE(cell(dialog.state_table(), "Illinois", 4), "2 columns");
        QCOMPARE(cell(dialog.state_table(), "Indiana", 4), "2 columns");
        QCOMPARE(cell(dialog.state_table(), "Minnesota", 3), "absent");
        QCOMPARE(QString::fromStdString(settings.read_string("Rating Data", "Directory", "")), good_);
        QVERIFY(!settings.raw_text("Settings", "Directory"));

        dialog.use_builtin();
        QVERIFY(source.is_builtin());
        QCOMPARE(cell(dialog.state_table(), "Illinois", 4), "absent");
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
            auto* pane = app.main_frame().statusBar()->findChild<QLabel*>("rating_data_pane");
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
        QCOMPARE(restarted.main_frame().statusBar()->findChild<QLabel*>("rating_data_pane")->text(),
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
        QVERIFY(app.main_frame().findChild<QMessageBox*>("notice"));

        memory_profile_store gone;
        gone.write_string("Rating Data", "Directory", scratch_.filePath("gone").toStdString());
        zavo_calc_2002_app second(gone);
        QVERIFY(second.init_instance({}));
        QVERIFY(second.rating_data().is_builtin());
        QVERIFY(second.rating_data_notice().contains("counties.tsv: cannot read"));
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
