/*
 * These tests build the whole-farm property page on a fresh fixture policy, usually loaded with
 * the worked example, and check what it shows and stores. Each test gets its state ready before
 * the page is constructed, calls load_inputs, and then reads labels and combo boxes by their ids,
 * drives them by keyboard or mouse, or clicks buttons whose text goes to a recording clipboard.
 * The page reads and writes f.policy directly, so the tests compare f.policy.inputs and
 * f.policy.derived with what was clicked or shown. Tests that type, click or check visibility show
 * the page as the active window first.
 */
#include "form_test_support.h"
#include "sheet_test_support.h"

#include "county/crops.h"
#include "rating/rate.h"
#include "ui/sheet/combination_test_dialog.h"
#include "ui/sheet/property_page_whole_farm.h"
#include "ui/sheet/test_dialog_ids.h"
#include "ui/sheet/whole_farm_page_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>

namespace {

using namespace whole_farm_page_ids;

// The id arrays are indexed by std::size_t, so the whole-farm row is kept as one to sit beside the
// plain crop indexes 0, 1 and 3.
constexpr std::size_t whole_farm = whole_farm_row;

// Figures of a row (Corn .. Winter Wheat, Whole Farm): guarantee, per-acre
// premium, total premium, subsidy, producer premium.
QStringList whole_farm_row_figures(const QWidget& page, int row) {
    const auto r = static_cast<std::size_t>(row);
    QStringList texts;
    // The columns are read in the order the expected lists use, and each id must name a QLabel
    // because text_at looks one up.
    for (const auto& column : {selected_guarantee_label, premium_per_acre_label, total_premium_label,
                               subsidy_label, producer_premium_label}) {
        texts << text_at(page, column[r]);
    }
    return texts;
}

} // namespace

class sheet_whole_farm_page_test : public QObject {
    Q_OBJECT

private slots:
    // In each expected row the producer premium is the total premium less the subsidy: 1,160 - 685
    // = 475, 784 - 463 = 321 and 1,983 - 1,171 = 812.
    void worked_example_rows_and_status_line() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        QCOMPARE(whole_farm_row_figures(page, 0), QStringList({"225.68", "9.28", "1,160", "685", "475"}));
        QCOMPARE(whole_farm_row_figures(page, 1), QStringList({"171.60", "9.80", "784", "463", "321"}));
        QCOMPARE(whole_farm_row_figures(page, whole_farm),
                 QStringList({"220.31", "9.67", "1,983", "1,171", "812"}));
        QCOMPARE(text_at(page, limited_line), QString());
        // The leading 0 is the harvest-guarantee choice: the picking test below sees it turn to 1
        // once the box is ticked. covwf shows the stored whole-farm coverage level of 70, which
        // the combo shows as 0.70.
        QCOMPARE(text_at(page, status_line),
                 QString("0 covwf=70 subwf=0.000000 aph=0.043200,0.054000,0.000000 "
                         "per=0.672700,0.327300,0.000000 "
                         "net=125.000000,80.000000,0.000000"));
        // Canola is not grown in the county: no total premium, zeros elsewhere.
        QCOMPARE(text_at(page, total_premium_label[3]), QString());
        QCOMPARE(text_at(page, subsidy_label[3]), QString("0"));
        // Canola's coverage combo is disabled, while the whole-farm combo stays enabled for a farm
        // of more than one crop.
        QVERIFY(!control_at<QComboBox>(page, coverage_level_combo[3]).isEnabled());
        QVERIFY(control_at<QComboBox>(page, coverage_level_combo[whole_farm]).isEnabled());
        QCOMPARE(control_at<QComboBox>(page, coverage_level_combo[whole_farm]).currentText(),
                 QString("0.70"));
    }

    // As the crop pages: the document keeps the record the page showed, and a
    // refused page leaves it alone.
    void the_document_keeps_the_record_of_the_page_as_rated() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        page.load_inputs();
        // A copy of the derived record taken just after rating, so a later refused rating can be
        // checked against it.
        const policy_derived rated = f.policy.derived;
        // Shows the copy holds a rated figure and not an all-zero record.
        QVERIFY(rated.whole_farm_guarantee_per_acre != 0.0);

        // A negative acreage on the first Corn unit makes the next rating be refused.
        f.policy.inputs.units(crop_corn).head()->acres = -100.0;
        page.show_results();
        // A refused rating blanks all five whole-farm figures, while the document keeps its
        // earlier record.
        QCOMPARE(whole_farm_row_figures(page, whole_farm), QStringList({"", "", "", "", ""}));
        QVERIFY(f.policy.derived == rated);
    }

    void choices_store_and_recompute_when_picked() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        // Picking by keyboard stores at once and rates again: index 4 stores 85, and the status
        // line follows without any other call.
        choose_by_keyboard(control_at<QComboBox>(page, coverage_level_combo[whole_farm]), 4);
        QCOMPARE(f.policy.inputs.whole_farm_coverage_level, 85);
        QVERIFY(text_at(page, status_line).contains("covwf=85"));
        // pp_level_combo[1] is the Soybeans row, and index 2 is stored as the value 2.
        choose_by_keyboard(control_at<QComboBox>(page, pp_level_combo[1]), 2);
        QCOMPARE(f.policy.inputs.pp_select_enterprise[crop_soybeans], 2);
        QTest::mouseClick(&control_at<QCheckBox>(page, harvest_option_box), Qt::LeftButton);
        QVERIFY(f.policy.inputs.harvest_guarantee_whole_farm);
        // Ticking the harvest option flips the status line's first field to 1 and leaves covwf at
        // 85.
        QVERIFY(text_at(page, status_line).startsWith("1 covwf=85"));
    }

    void only_corn_ticked_disables_the_whole_farm_coverage() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        // The crop selection is set before the page is built, so load_inputs already sees Corn as
        // the only crop.
        f.policy.inputs.crop_selected.fill(false);
        f.policy.inputs.crop_selected[crop_corn] = true;
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        QVERIFY(control_at<QComboBox>(page, coverage_level_combo[0]).isEnabled());
        QVERIFY(!control_at<QComboBox>(page, coverage_level_combo[1]).isEnabled());
        QVERIFY(!control_at<QComboBox>(page, coverage_level_combo[whole_farm]).isEnabled());
        // One crop forms no whole-farm unit: its rate of 0 is not shown as free coverage.
        QCOMPARE(whole_farm_row_figures(page, whole_farm), QStringList({"243.04", "", "", "", ""}));
        QCOMPARE(text_at(page, limited_line), QString());
        const auto* notice = page.findChild<QLabel*>("missing_data_notice");
        // isVisible is true only for a shown widget, which is one reason this test calls
        // show_active.
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(),
                 QString("The whole-farm unit needs two or more crops other than Winter Wheat: "
                         "whole-farm premiums cannot be rated."));
    }

    void a_stored_choice_outside_the_list_shows_nothing_and_stays() {
        fixture_policy f(fixtures::illinois_fixture());
        // Neither 5 nor 72 is in its combo's list. No worked example is loaded, so only these
        // values differ from the fixture.
        f.policy.inputs.pp_select_enterprise[crop_corn] = 5;
        f.policy.inputs.enterprise_coverage_level[crop_soybeans] = 72;
        property_page_whole_farm page(f.policy, nullptr);
        page.load_inputs();
        // A value that is not in the list leaves its combo with no current item.
        QCOMPARE(control_at<QComboBox>(page, pp_level_combo[0]).currentIndex(), -1);
        QCOMPARE(control_at<QComboBox>(page, coverage_level_combo[1]).currentIndex(), -1);
        // On failure, QVERIFY2 prints the whole status line.
        QVERIFY2(text_at(page, status_line).contains("Prevented Planting Select Enterprise 1 = 5 is not a"),
                 qPrintable(text_at(page, status_line)));
        // store_inputs with the two combos blank must not write their index of -1 back.
        page.store_inputs();
        // Leaving the page is no edit: both keep what they held.
        QCOMPARE(f.policy.inputs.pp_select_enterprise[crop_corn], 5);
        QCOMPARE(f.policy.inputs.enterprise_coverage_level[crop_soybeans], 72);
    }

    void copy_puts_the_whole_farm_text_on_the_clipboard() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();
        // The expected text is built from the same policy state the button will read.
        const std::string text =
            whole_farm_copy_text(f.policy.inputs, f.policy.derived, *f.policy.data, *f.policy.alerts);

        // The clipboard is declared before the guard, so the guard clears the active clipboard
        // before the clipboard itself is destroyed.
        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        QTest::mouseClick(&control_at<QPushButton>(page, copy_button), Qt::LeftButton);
        // Exactly one put_text call per click.
        QCOMPARE(clipboard.calls, 1);
        QCOMPARE(clipboard.content, text);
    }

    void developer_tools_put_their_texts_on_the_clipboard() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        QTest::mouseClick(&control_at<QPushButton>(page, acreage_loop_test_button), Qt::LeftButton);
        QCOMPARE(clipboard.content,
                 acreage_loop_text(f.policy.inputs, f.policy.derived, *f.policy.data, *f.policy.alerts));
        QTest::mouseClick(&control_at<QPushButton>(page, b_value_dump_button), Qt::LeftButton);
        QCOMPARE(clipboard.content,
                 b_value_dump_text(f.policy.inputs, f.policy.derived, *f.policy.data, *f.policy.alerts));
        // Neither tool leaves an override cursor behind.
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // Test: the dialog opens first; OK builds the table for its patterns.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<combination_test_dialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto& first = control_at<QLineEdit>(*dialog, test_dialog_ids::first_pattern_edit);
            auto& last = control_at<QLineEdit>(*dialog, test_dialog_ids::last_pattern_edit);
            type_into(first, "48");
            type_into(last, "48");
            // accept() closes the dialog, which lets the test button go on to build its table.
            dialog->accept();
        });
        QTest::mouseClick(&control_at<QPushButton>(page, test_button), Qt::LeftButton);
        // Three puts: the acreage loop, the b-value dump and the test table.
        QCOMPARE(clipboard.calls, 3);
        // The table is tab-separated, with CRLF line ends.
        QVERIFY(clipboard.content.starts_with("State FIPS\t17\r\nCounty\tAdams\r\n"));
        QVERIFY(clipboard.content.find("\tRR0000\r\n") != std::string::npos);
    }
};

// QTEST_MAIN supplies main and the application. The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(sheet_whole_farm_page_test)
#include "sheet_whole_farm_page_test.moc"
