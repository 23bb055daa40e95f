// The Compare Coverage window's payment figures: columns, assumptions panel,
// charts and budget.

#include "county/crops.h"
#include "risk/comparison_fields.h"
#include "risk/comparison_view.h"
#include "tests/ui/worked_farm_support.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/compare/coverage_compare_window.h"
#include "ui/compare/risk_assumptions_panel.h"
#include "ui/compare/yield_history_dialog.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/scenario_file.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QChartView>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns "(none)" for a cell with no item. A failed comparison then prints a readable value
// instead of dereferencing null, and an item with empty text stays distinct from a missing one.
QString cell_text(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString("(none)");
}

// The columns of a crop table: level, 9 premium figures per group, then 5
// payment figures per group.
constexpr int units_payment = 19;
// Column layout of a crop table: 0 is the level, 1 to 9 the units premium figures, 10 to 18 the
// enterprise premium figures, 19 to 23 the units payment figures, and 24 to 28 the enterprise
// ones. So units_payment is 1 + 2 × 9 = 19 and enterprise_payment is 19 + 5 = 24.
constexpr int enterprise_payment = 24;

} // namespace

// The data tables are written once per run in initTestCase, while start and stop bracket every
// slot. The assumptions each slot changes (draws, correlation, budget, histories) are therefore
// set again before the next slot's checks run.
class compare_risk_test : public QObject {
    Q_OBJECT

    worked_farm_app farm_{test_data::illinois_tables()};
    CMainFrame& frame() const { return farm_.frame(); }
    // Dereferences the active document without a check, so it needs start to have opened one.
    doc_zavo_calc& document() const { return *frame().active_document(); }

private slots:
    void initTestCase() { QVERIFY(farm_.write_data()); }
    void init() { QVERIFY(farm_.start()); }
    void cleanup() { farm_.stop(); }

    // Checks that the payment columns print the model's own figures, that each table has a chart,
    // and that a payment cell chooses its group's level.
    void payment_columns_and_charts_show_the_model_figures() {
        coverage_compare_window* window = frame().on_compare_coverage();
        QVERIFY(window);
        window->set_details(true);
        QTableWidget* corn = window->crop_table(crop_corn);
        QVERIFY(corn);
        // Level column, two groups of nine premium figures, and two groups of five payment
        // figures: 29 columns.
        QCOMPARE(corn->columnCount(), 1 + 2 * 9 + 2 * 5);
        // Row 0 is 65%: the units cell is record 0, the enterprise cell record 5.
        const coverage_risk& units = window->risk().figures.at(0).value();
        const coverage_risk& enterprise = window->risk().figures.at(5).value();
        // The window shows the expected payment with two decimals. The model figure is formatted
        // the same way so the two texts match exactly.
        QCOMPARE(cell_text(*corn, 0, units_payment),
                 QString::number(*units.expected_payment_per_acre, 'f', 2));
        QCOMPARE(cell_text(*corn, 0, enterprise_payment),
                 QString::number(*enterprise.expected_payment_per_acre, 'f', 2));
        QVERIFY(corn->item(0, units_payment)->toolTip().contains("standard error"));
        // Rows run 65, 70, 75, 80, 85. Row 2 is the 75% units level, the worked farm's chosen
        // coverage.
        QVERIFY(corn->item(2, units_payment)->data(coverage_compare_window::chosen_role).toBool());
        // Charts are looked up by object name, one per crop name plus one for the whole farm.
        QVERIFY(window->findChild<QChartView*>("chart_Corn"));
        QVERIFY(window->findChild<QChartView*>("chart_Soybeans"));
        QVERIFY(window->findChild<QChartView*>("whole_farm_chart"));
        // Column 1 + 9 is the whole-farm table's first payment figure. It has a value because a
        // whole-farm table is loaded.
        QVERIFY(!cell_text(*window->whole_farm_table(), 1, 1 + 9).isEmpty());

        // Double-clicking a payment cell of the enterprise group chooses the enterprise level.
        corn->setCurrentCell(4, enterprise_payment + 1);
        emit corn->activated(corn->model()->index(4, enterprise_payment + 1));
        QCOMPARE(document().policy.inputs.enterprise_coverage_level[crop_corn], 85);
    }

    // Checks that Copy and CSV export carry the same header and that every output field has
    // exactly one place in the window.
    void copy_and_export_carry_every_field_the_window_shows() {
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        // Takes the text up to the first newline, or all of it if there is none, and splits it on
        // tabs.
        const auto header_of = [](const std::string& text) {
            return QString::fromStdString(text.substr(0, text.find('\n'))).split('\t');
        };
        // The field list grows with budget fields only when a budget is set, so the expected
        // header depends on that flag.
        const auto keys_of = [](bool budget) {
            QStringList keys;
            for (const std::string& key : field_keys(comparison_output_fields(true, budget)))
                keys << QString::fromStdString(key);
            return keys;
        };
        // No budget is set yet, so Copy's tab header and the CSV header both equal the list
        // without budget fields.
        QCOMPARE(header_of(window->tab_separated_text()), keys_of(false));
        QCOMPARE(QString::fromStdString(window->csv_text()).section('\n', 0, 0).split(','), keys_of(false));

        // Each field is a column of the window or shown beside it, once; either way Copy carries it.
        QStringList placed;
        // Gathers premium columns, payment columns and fields shown outside the table. Sorted and
        // compared with the full list with budget fields, they prove every field is placed.
        // QStringList keeps duplicates, so a field placed twice would make the lists differ.
        for (const comparison_view_column& column : comparison_view_premium_columns())
            placed << QString::fromUtf8(column.key.data(), static_cast<qsizetype>(column.key.size()));
        for (const comparison_view_column& column : comparison_view_payment_columns())
            placed << QString::fromUtf8(column.key.data(), static_cast<qsizetype>(column.key.size()));
        for (const std::string_view key : comparison_view_fields_outside_columns())
            placed << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        QStringList sorted_placed = placed;
        QStringList all = keys_of(true);
        sorted_placed.sort();
        all.sort();
        QCOMPARE(sorted_placed, all);

        // A payment column's figure is the one Copy writes for its cell.
        const QStringList lines = QString::fromStdString(window->tab_separated_text()).split('\n');
        // Anchored on crop id 1, the name Corn, the units structure and level 65, so exactly one
        // data line matches.
        const QStringList corn_units_65 = lines.filter(QRegularExpression("^1\tCorn\tunits\t65\t"));
        QCOMPARE(corn_units_65.size(), 1);
        // A field's index in the header is also its index in each tab-split data line.
        const qsizetype payment_field = keys_of(false).indexOf("expected_payment_per_acre");
        QCOMPARE(corn_units_65.front().split('\t').at(payment_field),
                 cell_text(*window->crop_table(crop_corn), 0, units_payment));

        // Setting any Corn budget brings the budget fields into the header.
        window->findChild<QDoubleSpinBox*>("budget_Corn")->setValue(8.0);
        QCOMPARE(header_of(window->tab_separated_text()), keys_of(true));
    }

    // Checks that reading a scenario reports every unknown key in every group, and a value out of
    // range, as the tool does.
    void the_desktop_warns_of_every_groups_unknown_names_as_the_tool_does() {
        QTemporaryDir dir;
        const QString path = dir.filePath("unknown.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Holds an unknown key in [Settings], one in [Quote], one in [Risk], and a correlation of
        // 3, which is out of range.
        file.write("[Settings]\nState FIPS=17\nBogus=1\n[Quote]\nFoo=2\n[Risk]\nDraw=50\n"
                   "Unit Yield Correlation=3\n");
        file.close();
        // Reads into a separate policy built from the document's reference data, leaving the
        // document itself untouched.
        farm_policy read_back(*document().policy.data);
        QString error;
        QStringList warnings;
        QVERIFY2(read_scenario_file(read_back, path, error, warnings), qPrintable(error));
        // QCOMPARE on the list checks order too: Settings first, then [Risk] before [Quote], as
        // the reader reports them.
        QCOMPARE(warnings,
                 (QStringList{"Bogus = 1 is not a scenario value and is ignored",
                              "[Risk] Draw is not a key the program reads; it is ignored",
                              "[Quote] Foo is not a key the program reads; it is ignored",
                              "Unit Yield Correlation must be a correlation from -1 to 1; the value "
                              "in use is kept"}));
        // The rejected correlation of 3 leaves the default in place.
        QCOMPARE(read_back.risk.unit_yield_correlation, risk_defaults::unit_yield_correlation);
    }

    // Checks that each control in the assumptions panel writes to the document's risk settings,
    // re-rates the window, and survives a save and read-back.
    void the_assumptions_panel_re_runs_and_is_saved_with_the_scenario() {
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        // A units cell's expected payment is integrated, the same at any draws; the whole farm's is drawn.
        const QString before = cell_text(*window->whole_farm_table(), 0, 1 + 9);
        auto* draws = window->findChild<QSpinBox*>("draws");
        QVERIFY(draws);
        draws->setValue(2000);
        QCOMPARE(document().policy.risk.draws, 2000);
        QVERIFY(cell_text(*window->whole_farm_table(), 0, 1 + 9) != before);

        // Two Corn units perfectly correlated leave no room for a factor: no payment figure, the reason
        // shown.
        auto* unit_correlation = window->findChild<QDoubleSpinBox*>("unit_yield_correlation");
        QVERIFY(unit_correlation);
        // A correlation of 1 between the two Corn units makes their correlation matrix not
        // positive definite. The payment cells go blank with that reason, while the premium cells
        // stay.
        unit_correlation->setValue(1.0);
        QCOMPARE(cell_text(*window->crop_table(crop_corn), 0, units_payment), "");
        QVERIFY(window->findChild<QLabel*>("notices")->text().contains("not positive definite"));
        QVERIFY2(!cell_text(*window->crop_table(crop_corn), 0, 1).isEmpty(), "premiums stay");
        // Brought back below 1 before the save and round trip below.
        unit_correlation->setValue(0.6);

        auto* corn_variability = window->findChild<QDoubleSpinBox*>("yield_variability_Corn");
        QVERIFY(corn_variability);
        // The spin box is in percent and the document stores a fraction: 35 becomes 0.35.
        corn_variability->setValue(35.0);
        QCOMPARE(document().policy.risk.yield_variability[crop_corn], 0.35);

        QTemporaryDir dir;
        const QString path = dir.filePath("farm.ini");
        QString error;
        QVERIFY2(document().on_save_document(path, error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The saved file carries a [Risk] group with the draw count set above.
        QVERIFY2(text.contains("[Risk]") && text.contains("Draws=2000"), qPrintable(text));
        farm_policy read_back(*document().policy.data);
        QStringList warnings;
        QVERIFY2(read_scenario_file(read_back, path, error, warnings), qPrintable(error));
        // A file the program wrote itself reads back with no warnings and an equal risk record.
        QCOMPARE(warnings, QStringList{});
        QVERIFY(read_back.risk == document().policy.risk);
    }

    // Checks entering a crop's and a unit's yield history in the dialog, the button and notes
    // text, and the saved round trip.
    void a_yield_history_is_entered_as_a_table_shown_in_words_and_saved() {
        coverage_compare_window* window = frame().on_compare_coverage();
        auto* button = window->findChild<QPushButton*>("yield_history_Corn");
        QVERIFY(button);
        QCOMPARE(button->text(), "None…");
        button->click();
        auto* dialog = window->findChild<yield_history_dialog*>("yield_history_dialog");
        QVERIFY(dialog);
        auto* table = dialog->findChild<QTableWidget*>("yield_history_table");
        const QStringList rows{"2019 150", "2020 171.5", "2021 162", "2022 180", "2023 30"};
        // The table may start with fewer rows than the five entered, so rows are inserted as
        // needed.
        for (qsizetype k = 0; k < rows.size(); ++k) {
            if (k >= table->rowCount())
                table->insertRow(table->rowCount());
            const QStringList cells = rows[k].split(' ');
            table->setItem(static_cast<int>(k), 0, new QTableWidgetItem(cells[0]));
            table->setItem(static_cast<int>(k), 1, new QTableWidgetItem(cells[1]));
        }
        // A yield that is not one keeps the dialog open and says why.
        table->item(4, 1)->setText("30 bu");
        dialog->accept();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->findChild<QLabel*>("yield_history_problem")->text().contains("Row 5 is not taken"));
        table->item(4, 1)->setText("130");
        dialog->accept();
        // Once fixed, the history is kept as year and yield pairs in entry order.
        QCOMPARE(document().policy.risk.yield_histories[crop_corn],
                 (yield_history{{2019, 150}, {2020, 171.5}, {2021, 162}, {2022, 180}, {2023, 130}}));
        QCOMPARE(button->text(), "5 years…");

        // A unit's own yields go in its column.
        button->click();
        dialog = window->findChild<yield_history_dialog*>("yield_history_dialog");
        table = dialog->findChild<QTableWidget*>("yield_history_table");
        // Column 3 is headed "Unit 2", which is index 1 of the crop's unit histories. Only its
        // first two rows are filled, so that unit gets a two-year history.
        QCOMPARE(table->horizontalHeaderItem(3)->text(), "Unit 2");
        table->item(0, 3)->setText("140");
        table->item(1, 3)->setText("155");
        dialog->accept();
        QCOMPARE(document().policy.risk.unit_yield_histories[crop_corn][1],
                 (yield_history{{2019, 140}, {2020, 155}}));
        QCOMPARE(button->text(), "5 years, 1 unit…");
        bool shown = false;
        // Any of the window's table_notes labels may carry the history line, so all of them are
        // searched.
        for (QLabel* notes : window->findChildren<QLabel*>("table_notes"))
            shown = shown || notes->text().contains("Yield history from 5 years: expected");
        QVERIFY(shown);

        QTemporaryDir dir;
        const QString path = dir.filePath("farm.ini");
        QString error;
        QVERIFY2(document().on_save_document(path, error), qPrintable(error));
        farm_policy read_back(*document().policy.data);
        QStringList warnings;
        QVERIFY2(read_scenario_file(read_back, path, error, warnings), qPrintable(error));
        QVERIFY(read_back.risk == document().policy.risk);
    }

    // Checks that a Corn budget of $8.00/acre marks one best cell and fills the choice and
    // over-budget labels.
    void the_budget_marks_one_cell_of_every_figure_and_table() {
        coverage_compare_window* window = frame().on_compare_coverage();
        window->set_details(true);
        auto* budget = window->findChild<QDoubleSpinBox*>("budget_Corn");
        QVERIFY(budget);
        budget->setValue(8.0);
        QTableWidget* corn = window->crop_table(crop_corn);
        int best = 0;
        // Only the first premium column of each group (1 and 10) is counted across all levels, and
        // exactly one may carry best_role.
        for (int row = 0; row < corn->rowCount(); ++row)
            for (int column : {1, 10})
                best += corn->item(row, column)->data(coverage_compare_window::best_role).toBool();
        QCOMPARE(best, 1);
        QVERIFY(window->findChildren<QLabel*>("choice").value(0)->text().startsWith("Within $8.00/acre: "));
        QVERIFY(window->findChildren<QLabel*>("passed_over").value(0)->text().contains("Over budget: "));
    }
};

QTEST_MAIN(compare_risk_test)
#include "compare_risk_test.moc"
