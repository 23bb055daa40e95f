// The Compare Coverage window's decision view on a laptop's screen
// (ZAVO_TEST_SCREEN, "WIDTHxHEIGHT" or "WIDTHxHEIGHT@SCALE"; 1366x768 when
// unset): its columns fit without a sideways scroll bar, the budget's choice
// is said in a line, the budget and objective are saved with the scenario and
// reach the quote, and Copy and Export CSV carry what the view shows. The
// what-if view fits too, its figures are the engine's, and a refused value
// leaves them empty with the reason.

#include "county/crops.h"
#include "quote/quote_html.h"
#include "risk/decision_view.h"
#include "risk/what_if.h"
#include "risk/what_if_view.h"
#include "tests/ui/test_screen.h"
#include "tests/ui/worked_farm_support.h"
#include "text/field_text.h"
#include "ui/app/zavo_calc_2002_app.h"
#include "ui/compare/coverage_compare_window.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/document/document_snapshot.h"
#include "ui/document/scenario_file.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// One farm app built on the Illinois tables serves every test. Its data files are written once in
// initTestCase, and then a fresh app is started before each test and stopped after it, so budgets
// and typed values do not carry from one test to the next.
class compare_decision_view_test : public QObject {
    Q_OBJECT

    worked_farm_app farm_{test_data::illinois_tables()};
    CMainFrame& frame() const { return farm_.frame(); }
    // Dereferences the active document without a check, so it relies on the app having a document
    // open.
    doc_zavo_calc& document() const { return *frame().active_document(); }

    // The window as it opens, shown on the screen.
    coverage_compare_window* open_window() {
        // After the window is exposed, a 50 ms wait lets pending events run, so widths and scroll
        // ranges are measured on the settled layout. A null return tells the caller the window
        // never appeared.
        coverage_compare_window* window = frame().on_compare_coverage();
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        QTest::qWait(50);
        return window;
    }

    // Sets a budget as the user would: its amount, then per acre or in all.
    static void set_budget(coverage_compare_window& window, const QString& name, double amount, int basis) {
        // The basis is chosen before the amount, so the amount is entered against it. Index 0 is
        // per acre and 1 is dollars for all the acres; the saved file below shows 12.5 on basis 0
        // as "12.5 per acre" and 1500 on basis 1 as "1500 dollars".
        window.findChild<QComboBox*>(name + "_basis")->setCurrentIndex(basis);
        window.findChild<QDoubleSpinBox*>(name)->setValue(amount);
    }

    // Types into a what-if field as the user would, and finishes the edit.
    static void type_into(coverage_compare_window& window, const QString& name, const QString& text) {
        auto* edit = window.findChild<QLineEdit*>(name);
        QVERIFY2(edit, qPrintable(name));
        // Selecting everything first makes the typed text replace the field rather than add to it.
        // Return then ends the edit so the window takes the value.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Matches column 0 against the level's label, e.g. 75 against "75%". Returns -1 when no row
    // has that level.
    static int row_of_level(const QTableWidget& table, int level) {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, 0)->text() == QString("%1%").arg(level))
                return row;
        return -1;
    }

    // A horizontal scroll bar with a maximum above 0 means the contents are wider than the view.
    // Scroll areas count whether or not they are visible, but tables count only while visible, so
    // tables hidden by the current view do not fail the check.
    static bool no_sideways_scroll(const coverage_compare_window& window) {
        for (QScrollArea* area : window.findChildren<QScrollArea*>())
            if (area->horizontalScrollBar()->maximum() > 0)
                return false;
        for (QTableWidget* table : window.findChildren<QTableWidget*>())
            if (table->isVisible() && table->horizontalScrollBar()->maximum() > 0)
                return false;
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(farm_.write_data()); }
    void init() { QVERIFY(farm_.start()); }
    void cleanup() { farm_.stop(); }

    void the_decision_view_fits_the_screen_without_scrolling_sideways() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(window->frameGeometry().width() <= screen.width(), "the window fits the screen");
        QVERIFY(!window->details());
        // A local wrapper that calls the static check qualified, so this test can write
        // no_sideways_scroll() for its one window.
        const auto no_sideways_scroll = [&] {
            return compare_decision_view_test::no_sideways_scroll(*window);
        };
        QTableWidget* corn = window->crop_table(crop_corn);
        QVERIFY(corn);
        // One level column plus two per decision column, because both unit structures are shown
        // side by side by default.
        QCOMPARE(corn->columnCount(), 1 + 2 * static_cast<int>(decision_columns().size()));
        QVERIFY2(no_sideways_scroll(), "side by side");
        // A budget adds its choice and list, not width.
        set_budget(*window, "budget_Corn", 10.0, 0);
        QVERIFY2(no_sideways_scroll(), "with a budget");

        // A header helps when its tooltip is set and fits on one line, and its What's This text is
        // longer than half the tooltip. For example, a 40-character tooltip needs a What's This of
        // at least 21 characters.
        const auto every_header_helps = [](const QTableWidget& table) {
            for (int column = 0; column < table.columnCount(); ++column) {
                const QTableWidgetItem* header = table.horizontalHeaderItem(column);
                if (header->toolTip().isEmpty() || header->toolTip().contains('\n') ||
                    header->whatsThis().size() <= header->toolTip().size() / 2)
                    return false;
            }
            return true;
        };
        // Every header says what it is in a line, and more on What's This.
        QVERIFY(every_header_helps(*corn));
        // One structure at a time, and the full grid behind Details.
        window->show_structures(unit_structure::enterprise);
        QCOMPARE(window->crop_table(crop_corn)->columnCount(),
                 1 + static_cast<int>(decision_columns().size()));
        QVERIFY(
            window->crop_table(crop_corn)->horizontalHeaderItem(1)->text().startsWith("Enterprise\nunit"));
        window->set_details(true);
        // Details widens the grid to 1 + 18 + 10 = 29 columns.
        QCOMPARE(window->crop_table(crop_corn)->columnCount(), 1 + 2 * 9 + 2 * 5);
        QVERIFY(every_header_helps(*window->crop_table(crop_corn)));
    }

    void the_choice_is_said_in_a_line_in_the_headers_words() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        // value(0) gives null when no label is named "choice", so the check below catches a
        // missing label instead of crashing.
        QLabel* choice = window->findChildren<QLabel*>("choice").value(0);
        QVERIFY(choice);
        QVERIFY(choice->text().startsWith("No budget set"));
        set_budget(*window, "budget_Corn", 2000.0, 1);
        // Setting the amount writes straight to the document's policy, as dollars for the crop,
        // with no separate apply step.
        QCOMPARE(document().policy.budget.crop[crop_corn], (budget_limit{2000.0, budget_basis::dollars}));
        // Dollars for all the acres in whole dollars, per acre to the cent.
        QCOMPARE(window->findChild<QDoubleSpinBox*>("budget_Corn")->text(), QString("$2,000"));
        set_budget(*window, "budget_Soybeans", 12.5, 0);
        QCOMPARE(window->findChild<QDoubleSpinBox*>("budget_Soybeans")->text(), QString("$12.50"));
        set_budget(*window, "budget_Soybeans", 0.0, 0);
        // The label is looked up again instead of reusing the earlier pointer, so a label rebuilt
        // after the budget change is still found.
        choice = window->findChildren<QLabel*>("choice").value(0);
        QVERIFY2(QRegularExpression("^Within \\$2,000: \\d\\d% (units|enterprise unit), the best average in "
                                    "the worst tenth of seasons")
                     .match(choice->text())
                     .hasMatch(),
                 qPrintable(choice->text()));
        QLabel* passed = window->findChildren<QLabel*>("passed_over").value(0);
        QVERIFY(passed);
        // The passed-over list may grow by reason but not by cell, so at most four lines are
        // allowed.
        QVERIFY2(passed->text().split('\n').size() <= 4, "a line per reason, not per cell");
        QVERIFY2(!passed->text().contains("Basic/Optional"), "the headers' words");
        // The marked cell is the one the line names.
        QTableWidget* corn = window->crop_table(crop_corn);
        // Counts the cells marked with best_role. Each marked cell's level label, followed by a
        // space, must appear in the choice line, and there must be exactly one mark per decision
        // column.
        int best = 0;
        for (int row = 0; row < corn->rowCount(); ++row)
            for (int column = 1; column < corn->columnCount(); ++column)
                if (corn->item(row, column)->data(coverage_compare_window::best_role).toBool()) {
                    ++best;
                    QVERIFY(choice->text().contains(corn->item(row, 0)->text() + " "));
                }
        QCOMPARE(best, static_cast<int>(decision_columns().size()));
    }

    void the_budget_and_objective_are_saved_with_the_scenario_and_reach_the_quote() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        set_budget(*window, "budget_Corn", 12.5, 0);
        set_budget(*window, "budget_Soybeans", 1500.0, 1);
        auto* objective = window->findChild<QComboBox*>("objective");
        objective->setCurrentIndex(objective->findData(static_cast<int>(budget_objective::guarantee)));
        // Changing a budget or the objective marks the document modified, so it asks to be saved.
        QVERIFY(document().is_modified());

        QTemporaryDir dir;
        const QString path = dir.filePath("farm.zavo");
        QString error;
        QVERIFY2(document().on_save_document(path, error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        // The whole [Budget] section is matched as one string, so this also checks the key order
        // and the number formats.
        QVERIFY2(text.contains("[Budget]\nCorn=12.5 per acre\nObjective=guarantee\nSoybeans=1500 dollars\n"),
                 qPrintable(text));
        // The scenario is read back into a policy built on the same data. A read with no warnings
        // must give back an equal budget.
        farm_policy read_back(*document().policy.data);
        QStringList warnings;
        QVERIFY2(read_scenario_file(read_back, path, error, warnings), qPrintable(error));
        QCOMPARE(warnings, QStringList{});
        QVERIFY(read_back.budget == document().policy.budget);

        const std::string quote = quote_html(read_back, quote_context{}).html;
        QVERIFY2(quote.find("Budget for producer premium: Corn $12.50/acre, Soybeans $1,500; the best "
                            "coverage within it has the highest guarantee.") != std::string::npos,
                 quote.c_str());

        // A value no one can mean is named and keeps the budget as it was.
        QVERIFY(file.open(QIODevice::Append));
        file.write("[Budget]\nWhole Farm=lots\nObjective=cheapest\n");
        file.close();
        QVERIFY(read_scenario_file(read_back, path, error, warnings));
        QVERIFY(!read_back.budget.whole_farm);
        QCOMPARE(read_back.budget.objective, budget_objective::guarantee);
        QCOMPARE(warnings.filter("[Budget]").size(), 2);
    }

    void copy_and_export_carry_what_the_view_shows() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        set_budget(*window, "budget_Corn", 10.0, 0);
        // Runs once with no structure chosen, meaning all structures, and once with units only.
        for (const std::optional<unit_structure> only :
             {std::optional<unit_structure>{}, std::optional<unit_structure>{unit_structure::units}}) {
            window->show_structures(only);
            const QStringList lines = QString::fromStdString(window->tab_separated_text()).split('\n');
            const QStringList fields = lines.front().split('\t');
            // Copy's header line must be exactly the keys of decision_output_fields(true), and the
            // first CSV line must hold the same keys.
            QCOMPARE(fields, [] {
                QStringList keys;
                for (const std::string& key : field_keys(decision_output_fields(true)))
                    keys << QString::fromStdString(key);
                return keys;
            }());
            QCOMPARE(QString::fromStdString(window->csv_text()).section('\n', 0, 0).split(','), fields);
            // Each cell of the view is its record's figure to the column's places.
            QTableWidget* corn = window->crop_table(crop_corn);
            const decision_view_table& shown = window->decisions().front();
            for (int row = 0; row < corn->rowCount(); ++row)
                for (int column = 1; column < corn->columnCount(); ++column) {
                    // The view's header_columns and column_structure are indexed by table column,
                    // so each cell names its figure and structure. The record is the one line that
                    // starts with crop number 1, Corn, that structure and the row's level.
                    const decision_column& figure = *shown.header_columns[static_cast<std::size_t>(column)];
                    const QString structure = QString::fromUtf8(
                        unit_structure_key(shown.column_structure[static_cast<std::size_t>(column)]).data());
                    const QStringList record = lines.filter(
                        QRegularExpression(QString("^1\tCorn\t%1\t%2\t")
                                               .arg(structure)
                                               .arg(shown.levels[static_cast<std::size_t>(row)])));
                    QCOMPARE(record.size(), 1);
                    const QString copied = record.front().split('\t').at(
                        fields.indexOf(QString::fromUtf8(figure.key.data(), figure.key.size())));
                    // payment_chance is copied as a fraction and shown as a percent, so 0.25 with
                    // 0 places must show as "25". Commas are removed on both sides so thousands
                    // separators do not affect the match, and an empty copied value must give an
                    // empty cell.
                    const double scale = figure.key == "payment_chance" ? 100.0 : 1.0;
                    QCOMPARE(corn->item(row, column)->text().remove(','),
                             copied.isEmpty()
                                 ? QString()
                                 : QString::number(QString(copied).remove(QChar(',')).toDouble() * scale, 'f',
                                                   figure.places));
                }
            // Only the structures shown, and the whole farm.
            QCOMPARE(lines.filter("\tenterprise\t").isEmpty(), only.has_value());
            QVERIFY(!lines.filter("\twhole-farm\t").isEmpty() || !lines.filter("Whole Farm").isEmpty());
        }
    }

    void the_what_if_shows_the_engines_figures_for_the_season_typed() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        window->set_what_if(true);
        QVERIFY(!window->details());
        QTableWidget* corn = window->crop_table(crop_corn);
        // One level column plus two per what-if column, with both structures side by side and no
        // Details needed.
        QCOMPARE(corn->columnCount(), 1 + 2 * static_cast<int>(what_if_columns().size()));
        QVERIFY2(no_sideways_scroll(*window), "side by side");
        for (QTableWidget* table : {corn, window->whole_farm_table()})
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY2(!table->horizontalHeaderItem(column)->toolTip().isEmpty() &&
                             !table->horizontalHeaderItem(column)->whatsThis().isEmpty(),
                         qPrintable(table->horizontalHeaderItem(column)->text()));

        // Corn at a lower price and 60% of APH; Soybeans at 25 bu/acre.
        type_into(*window, "what_if_price_Corn", "2.20");
        type_into(*window, "what_if_yield_Corn", "60");
        auto* soy_kind = window->findChild<QComboBox*>("what_if_yield_kind_Soybeans");
        // One step down the Soybeans yield kind list switches it to per acre, which the expected
        // season below also assumes.
        QTest::keyClick(soy_kind, Qt::Key_Down);
        type_into(*window, "what_if_yield_Soybeans", "25");
        QVERIFY2(no_sideways_scroll(*window), "with a season typed");
        QVERIFY(!window->findChild<QLabel*>("what_if_problems")->isVisible());

        // The expected season starts from the document's own season and takes the three typed
        // values. The window's season must match it, and the engine's assess_what_if on the same
        // records is the reference for every cell below.
        const farm_policy snapshot = snapshot_document(document());
        what_if_season season = expected_season(snapshot.inputs);
        season.crops[crop_corn] = {2.2, {what_if_yield::kind::percent_of_aph, 60.0}};
        season.crops[crop_soybeans].yield = {what_if_yield::kind::per_acre, 25.0};
        QVERIFY(window->season().crops == season.crops);
        const what_if_result expected =
            assess_what_if(snapshot.inputs, *snapshot.data, window->records(), season);
        QVERIFY(expected.problems.empty());

        // A cell of each structure: what it pays, leaves and the yield below which it pays.
        struct cell_case {
            unit_structure structure;
            int crop;
            int level;
            int first_column;
        };
        for (const cell_case& c : {cell_case{unit_structure::units, crop_corn, 75, 1},
                                   cell_case{unit_structure::enterprise, crop_corn, 80, 5},
                                   cell_case{unit_structure::whole_farm, 0, 70, 1}}) {
            const auto record = std::find_if(
                window->records().begin(), window->records().end(), [&](const coverage_record& r) {
                    return r.structure == c.structure && r.crop_number == c.crop &&
                           r.coverage_level == c.level;
                });
            QVERIFY(record != window->records().end());
            const what_if_figures& f =
                *expected.figures[static_cast<std::size_t>(record - window->records().begin())];
            QVERIFY2(f.payment_per_acre > 0.0, "a cell that pays");
            QTableWidget* table = c.crop == 0 ? window->whole_farm_table() : window->crop_table(c.crop);
            const int row = row_of_level(*table, c.level);
            QVERIFY(row >= 0);
            const auto shown = [&](int offset) { return table->item(row, c.first_column + offset)->text(); };
            QCOMPARE(shown(0), QString::fromStdString(format_decimal_field(f.payment_per_acre, 2)));
            QCOMPARE(shown(1), QString::fromStdString(format_decimal_field(*f.left_per_acre, 2)));
            // The break-even cells show the whole part of the percent of APH, so the check
            // compares against the floor.
            QCOMPARE(shown(2).toDouble(), std::floor(*f.at_entered_price.percent_of_aph));
            QCOMPARE(shown(3).toDouble(), std::floor(*f.at_harvest_price.percent_of_aph));
            // Selecting the cell says when it pays.
            table->setCurrentCell(row, c.first_column);
            // The "what_if_said" label for the whole-farm table is the third one, and the crop
            // tables use the first.
            const QLabel* said = window->findChildren<QLabel*>("what_if_said").value(c.crop == 0 ? 2 : 0);
            QVERIFY2(said->text().contains(QString("%1% ").arg(c.level)), qPrintable(said->text()));
        }
        // Soybeans' break-even is read per acre, as its yield was typed.
        QVERIFY(window->crop_table(crop_soybeans)->horizontalHeaderItem(3)->text().contains("bu/acre\nat $"));
    }

    void a_refused_value_is_said_and_leaves_the_figures_empty() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        window->set_what_if(true);
        auto* problems = window->findChild<QLabel*>("what_if_problems");
        const auto figures_shown = [&] {
            int shown = 0;
            QTableWidget* corn = window->crop_table(crop_corn);
            for (int row = 0; row < corn->rowCount(); ++row)
                for (int column = 1; column < corn->columnCount(); ++column)
                    shown += corn->item(row, column)->text().isEmpty() ? 0 : 1;
            return shown;
        };
        QVERIFY(figures_shown() > 0);
        // Each refused value must be named in the problems label and in the first cell's tooltip,
        // and must empty every Corn figure. The field keeps what was typed even when the document
        // announces other changes. Start Over hides the problems and brings the figures back.
        for (const auto& [field, typed, reason] :
             {std::tuple{"what_if_price_Corn", "0", "Corn harvest price must be a number above 0"},
              std::tuple{"what_if_yield_Corn", "-5", "Corn yield must be a number of 0 or more"},
              std::tuple{"what_if_yield_Corn", "8O", "Corn yield: \"8O\" is not a number."}}) {
            type_into(*window, field, typed);
            QVERIFY2(problems->isVisible() && problems->text().contains(reason),
                     qPrintable(problems->text()));
            QCOMPARE(figures_shown(), 0);
            QVERIFY2(window->crop_table(crop_corn)->item(0, 1)->toolTip().contains(reason),
                     "the cell says why it is empty");
            QCOMPARE(window->findChild<QLineEdit*>(field)->text(), QString(typed));
            // A change elsewhere keeps what was typed.
            document().notify_inputs_changed();
            QCOMPARE(window->findChild<QLineEdit*>(field)->text(), QString(typed));
            window->findChild<QPushButton*>("what_if_start_over")->click();
            QVERIFY(!problems->isVisible());
            QVERIFY(figures_shown() > 0);
        }
        // Started over, the price reads as the form shows it, to the cent.
        QCOMPARE(window->findChild<QLineEdit*>("what_if_price_Corn")->text(),
                 QString::fromStdString(format_decimal_field(document().policy.inputs.price[crop_corn], 2)));
        // A price reset from the form reads to the cent, e.g. 2.20 rather than 2.2.
        QVERIFY(window->findChild<QLineEdit*>("what_if_price_Corn")->text().endsWith("0"));
    }

    void copy_and_export_carry_the_what_if_view() {
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        window->set_what_if(true);
        window->show_structures(unit_structure::units);
        type_into(*window, "what_if_yield_Corn", "60");
        const QStringList lines =
            QString::fromStdString(window->tab_separated_text()).split('\n', Qt::SkipEmptyParts);
        const QStringList fields = lines.front().split('\t');
        // The export must have the same fields and rows as what_if_view_record_table built from
        // the same inputs, season, records and results for units only.
        const record_table expected =
            what_if_view_record_table(snapshot_document(document()).inputs, window->season(),
                                      window->records(), window->what_if_results(), unit_structure::units);
        QCOMPARE(fields.size(), static_cast<int>(expected.fields.size()));
        QCOMPARE(lines.size(), 1 + static_cast<int>(expected.rows.size()));
        QCOMPARE(QString::fromStdString(window->csv_text()).section('\n', 0, 0).split(','), fields);
        QVERIFY(lines.filter("\tenterprise\t").isEmpty());
        // Each Pays and Left cell of Corn is its record's figure.
        QTableWidget* corn = window->crop_table(crop_corn);
        for (int row = 0; row < corn->rowCount(); ++row) {
            const QStringList record = lines.filter(QRegularExpression(
                QString("^1\tCorn\tunits\t%1\t").arg(corn->item(row, 0)->text().chopped(1))));
            QCOMPARE(record.size(), 1);
            const QStringList values = record.front().split('\t');
            QCOMPARE(values.at(fields.indexOf("yield")), QString("60.00"));
            QCOMPARE(corn->item(row, 1)->text(), values.at(fields.indexOf("payment_per_acre")));
            QCOMPARE(corn->item(row, 2)->text(), values.at(fields.indexOf("left_per_acre")));
        }
    }

    // The user guide's pictures: ZAVO_PICTURES=DIR writes them there.
    void pictures() {
        const QString pictures = qEnvironmentVariable("ZAVO_PICTURES");
        if (pictures.isEmpty())
            QSKIP("ZAVO_PICTURES is not set");
        coverage_compare_window* window = open_window();
        QVERIFY(window);
        set_budget(*window, "budget_Corn", 10.0, 0);
        set_budget(*window, "budget_Soybeans", 1500.0, 1);
        QTest::qWait(100);
        window->resize(window->width(), window->screen()->availableGeometry().height());
        window->grab().save(pictures + "/compare-decision-view.png");
        QWidget* charts = window->findChild<QChartView*>("chart_Corn")->parentWidget()->parentWidget();
        charts->resize(1100, 380);
        charts->grab().save(pictures + "/compare-risk-chart.png");

        window->set_what_if(true);
        type_into(*window, "what_if_price_Corn", "2.40");
        type_into(*window, "what_if_yield_Corn", "80");
        type_into(*window, "what_if_price_Soybeans", "5.80");
        QTest::qWait(100);
        window->grab().save(pictures + "/compare-what-if.png");
    }
};

int main(int argc, char* argv[]) {
    // Runs the tests on the screen that ZAVO_TEST_SCREEN describes, or on 1366x768 when it is
    // unset.
    return run_on_test_screen<compare_decision_view_test>(argc, argv, "1366x768");
}

#include "compare_decision_view_test.moc"
