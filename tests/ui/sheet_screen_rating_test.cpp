// What is rated is what the screen shows: new units, the sections field, rows
// without a unit, the Test dialog and tool, and rating messages that repeat.

#include "app_test_support.h"
#include "sheet_test_support.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "rating/whole_farm_page_figures.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/sheet/combination_test_dialog.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/sheet/property_page_crop.h"
#include "ui/sheet/property_page_whole_farm.h"
#include "ui/sheet/test_dialog_ids.h"
#include "ui/sheet/whole_farm_page_ids.h"
#include "ui/view/form_101_ids.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int reference_yield_row_1 = crop_page_ids::reference_yield_edit[0];
constexpr int aph_yield_row_1 = crop_page_ids::aph_yield_edit[0];

QStringList page_figures(const QWidget& page) {
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (qobject_cast<const decimal_label*>(label) != nullptr)
            texts << label->objectName() + "=" + label->text();
    return texts;
}

} // namespace

class sheet_screen_rating_test : public QObject {
    Q_OBJECT

private slots:
    void a_new_unit_is_rated_with_the_county_reference_yield() {
        memory_profile_store store;
        auto app = start_app(store);
        QVERIFY(app);
        CChildFrame& window = *app->main_frame().child_frames().front();
        enter_text(*window.view(), form_101::units_edit[crop_corn], "1");
        const farm_policy& policy = window.document()->policy;
        const double county_yield = policy.derived.county_yield[crop_corn];
        QVERIFY(county_yield > 0);
        QVERIFY(with_sheet(app->main_frame(), [&](propsheet_calculator& sheet) {
            QCOMPARE(control_at<QLineEdit>(sheet.page(0), reference_yield_row_1).text(),
                     QString::number(county_yield, 'f', 1));
            click_button(sheet, dialog_button_ids::ok_button);
        }));
        QCOMPARE(policy.inputs.units(crop_corn).at(0)->county_yield, county_yield);
    }

    void typed_units_show_the_count_kept() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, units);
        memory_profile_store store;
        auto app = start_app(store);
        QVERIFY(app);
        CChildFrame& window = *app->main_frame().child_frames().front();
        const int id = form_101::units_edit[crop_corn];
        enter_text(*window.view(), id, typed);
        window.view()->save_to_policy();
        QCOMPARE(control_at<QLineEdit>(*window.view(), id).text(), shown);
        QCOMPARE(window.document()->policy.inputs.units(crop_corn).count(), units);
    }
    void typed_units_show_the_count_kept_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("units");
        QTest::newRow("a fraction") << "3.9"
                                    << "3" << 3;
        QTest::newRow("more than the rows") << "12"
                                            << "7" << 7;
        QTest::newRow("negative, refused") << "-2"
                                           << "-2" << 0;
    }

    void values_without_meaning_are_refused_on_the_page() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        const farm_policy before = f.policy;
        property_page_crop page(f.policy, nullptr, crop_corn);
        QVERIFY(show_active(page));
        page.load_inputs();
        const QStringList figures = page_figures(page);
        enter_text(page, id, typed);
        QVERIFY(inputs_of(f.policy) == inputs_of(before));
        QCOMPARE(page_figures(page), figures);
        const auto& edit = control_at<number_edit>(page, id);
        QVERIFY2(edit.refusal().contains(reason), qPrintable(edit.refusal()));
    }
    void values_without_meaning_are_refused_on_the_page_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative APH yield") << crop_page_ids::aph_yield_edit[0] << "-120"
                                            << "APH yield cannot be negative";
        QTest::newRow("negative rate") << crop_page_ids::aph_rate_edit[0] << "-0.05"
                                       << "cannot be negative";
        QTest::newRow("negative reference yield") << crop_page_ids::reference_yield_edit[0] << "-1"
                                                  << "reference yield cannot be negative";
        QTest::newRow("negative acres") << crop_page_ids::acres_edit[0] << "-100"
                                        << "Acres cannot be negative";
        QTest::newRow("share above 1") << crop_page_ids::share_edit[0] << "1.5"
                                       << "share cannot be above 1";
        QTest::newRow("negative written agreement") << crop_page_ids::written_agreement_edit[0] << "-0.01"
                                                    << "cannot be negative";
        QTest::newRow("negative sections") << crop_page_ids::sections_edit << "-1"
                                           << "sections cannot be negative";
        QTest::newRow("decimal comma") << crop_page_ids::acres_edit[0] << "3,25"
                                       << "comma may only group thousands";
        QTest::newRow("letters") << crop_page_ids::aph_yield_edit[0] << "abc"
                                 << "not a number";
    }

    void the_number_of_sections_recomputes_on_edit() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        property_page_crop page(f.policy, nullptr, crop_corn);
        QVERIFY(show_active(page));
        page.load_inputs();
        const QString before =
            text_at(page, crop_page_ids::rate_summary_line) + text_at(page, crop_page_ids::averages_line);
        enter_text(page, crop_page_ids::sections_edit, "3");
        QCOMPARE(f.policy.inputs.sections[crop_corn], 3);
        QVERIFY(text_at(page, crop_page_ids::rate_summary_line) +
                    text_at(page, crop_page_ids::averages_line) !=
                before);
    }

    void figures_wider_than_their_cell_show_whole() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        property_page_crop page(f.policy, nullptr, crop_corn);
        QVERIFY(show_active(page));
        page.load_inputs();
        enter_text(page, crop_page_ids::acres_edit[0], "12,000,000");
        auto& total = control_at<QLabel>(page, crop_page_ids::total_premium_label[0]);
        QVERIFY(total.text().size() > QString("9,999,999").size());
        // The cell grows once the layout has run.
        QTRY_VERIFY2(total.contentsRect().width() >= total.fontMetrics().horizontalAdvance(total.text()),
                     qPrintable(total.text()));
    }

    void a_crop_without_units_points_to_the_main_form() {
        QFETCH(int, units);
        fixture_policy f(fixtures::illinois_fixture());
        f.policy.set_unit_count(crop_corn, units);
        property_page_crop page(f.policy, nullptr, crop_corn);
        QVERIFY(show_active(page));
        page.load_inputs();
        QCOMPARE(control_at<QLineEdit>(page, aph_yield_row_1).isEnabled(), units > 0);
        QCOMPARE(control_at<QCheckBox>(page, crop_page_ids::optional_unit_box[0]).isEnabled(), units > 0);
        const auto* hint = find_control<QLabel>(page, "no_units_hint");
        QVERIFY(hint != nullptr);
        QCOMPARE(hint->isVisible(), units == 0);
        QVERIFY(hint->text().contains("main form"));
    }
    void a_crop_without_units_points_to_the_main_form_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
    }

    void patterns_outside_1_to_63_are_refused() {
        QFETCH(QString, typed);
        fixture_policy f(fixtures::illinois_fixture());
        int first = 1;
        int last = 63;
        combination_test_dialog dialog(nullptr, f.policy, f.policy.inputs.county_fips, first, last, false);
        QVERIFY(show_active(dialog));
        enter_text(dialog, test_dialog_ids::first_pattern_edit, typed);
        QVERIFY(!control_at<number_edit>(dialog, test_dialog_ids::first_pattern_edit).refusal().isEmpty());
        QCOMPARE(text_at(dialog, test_dialog_ids::first_pattern_label), QString("00000R"));
        QTest::mouseClick(&control_at<QPushButton>(dialog, dialog_button_ids::ok_button), Qt::LeftButton);
        QCOMPARE(first, 1);
    }
    void patterns_outside_1_to_63_are_refused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("0") << "0";
        QTest::newRow("64") << "64";
        QTest::newRow("negative") << "-5";
    }

    void the_test_tool_leaves_the_ticks_and_the_page_as_they_were() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        f.policy.inputs.crop_selected[crop_spring_wheat] = false;
        const auto ticks = f.policy.inputs.crop_selected;
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();
        const QStringList figures = page_figures(page);
        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        modal_handler<combination_test_dialog> ok([](combination_test_dialog& dialog) { dialog.accept(); });
        QTest::mouseClick(&control_at<QPushButton>(page, whole_farm_page_ids::test_button), Qt::LeftButton);
        QVERIFY(ok.handled());
        QCOMPARE(clipboard.calls, 1);
        QCOMPARE(f.policy.inputs.crop_selected, ticks);
        QCOMPARE(page_figures(page), figures);
    }

    void a_repeated_rating_message_shows_once_with_its_count() {
        // Corn, Soybeans and Spring Wheat in Colorado: no whole-farm column.
        fixture_policy f(fixtures::multi_state_fixture());
        f.policy.inputs.state_fips = 8;
        f.policy.inputs.county_fips = 8001;
        f.policy.refresh_county_values();
        for (int c = 1; c <= 3; ++c)
            fixtures::add_unit(f.policy, c, 100, 1.0, 40, 35, 0.05);
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));
        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        {
            message_box_answer catcher;
            QTest::mouseClick(sheet.tabs().tabBar(), Qt::LeftButton, {},
                              sheet.tabs().tabBar()->tabRect(7).center());
            QCOMPARE(catcher.texts, QStringList({"Invalid b value index -1 (occurred 2 times)"}));
        }
        {
            message_box_answer catcher;
            QTest::mouseClick(
                &control_at<QPushButton>(sheet.page(7), whole_farm_page_ids::acreage_loop_test_button),
                Qt::LeftButton);
            QCOMPARE(catcher.texts.size(), 1);
            QVERIFY2(catcher.texts.front().startsWith("Invalid b value index -1 (occurred "),
                     qPrintable(catcher.texts.front()));
        }
    }
};

QTEST_MAIN(sheet_screen_rating_test)
#include "sheet_screen_rating_test.moc"
