#include "form_test_support.h"
#include "sheet_test_support.h"

#include "county/crops.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/crop_unit_page.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/sheet/property_page_whole_farm.h"
#include "ui/sheet/propsheet_calculator.h"
#include "ui/sheet/rating_details.h"
#include "ui/sheet/whole_farm_page_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

void click_tab(propsheet_calculator& sheet, int index) {
    QTabBar& bar = *sheet.tabs().tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
}

} // namespace

class sheet_propsheet_test : public QObject {
    Q_OBJECT

private slots:
    void eight_tabs_on_corn_without_apply() {
        fixture_policy f(fixtures::illinois_fixture());
        f.policy.inputs.crop_selected.fill(false);
        f.policy.inputs.crop_selected[crop_corn] = true;
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));

        QCOMPARE(sheet.windowTitle(), QString("Parameters"));
        QStringList captions;
        for (int i = 0; i < sheet.tabs().count(); ++i) {
            captions << sheet.tabs().tabText(i);
        }
        QCOMPARE(captions, QStringList({"Corn", "Soybeans", "Spring Wheat", "Canola", "Sunflower", "Barley",
                                        "Winter Wheat", "Enterprise and Whole Farm Units"}));
        QCOMPARE(sheet.tabs().currentIndex(), 0);
        QStringList buttons;
        for (const QPushButton* button : sheet.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            buttons << button->text();
        }
        QCOMPARE(buttons, QStringList({"OK", "Cancel"}));
        // The page classes by crop.
        QVERIFY(find_control<QLineEdit>(sheet.page(2), crop_page_ids::fn_or_fo_factor_edit[0]) != nullptr);
        QVERIFY(find_control<QLineEdit>(sheet.page(5), crop_page_ids::fn_or_fo_factor_edit[0]) != nullptr);
        QVERIFY(find_control<QLineEdit>(sheet.page(6), crop_page_ids::short_rate_factor_edit[0]) != nullptr);
        QVERIFY(find_control<QLineEdit>(sheet.page(3), crop_page_ids::fn_or_fo_factor_edit[0]) == nullptr);
        QVERIFY(qobject_cast<property_page_whole_farm*>(&sheet.page(7)) != nullptr);
    }

    void pages_load_on_activation_and_store_when_left() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));
        // The Corn page was loaded when the sheet was shown.
        QCOMPARE(control_at<QLineEdit>(sheet.page(0), crop_page_ids::aph_yield_edit[0]).text(),
                 QString("120.0"));
        QCOMPARE(text_at(sheet.page(7), whole_farm_page_ids::status_line), QString());

        // Typed but not yet left: leaving the page stores it.
        type_into(control_at<QLineEdit>(sheet.page(0), crop_page_ids::acres_edit[0]), "200");
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->acres, 100.0);
        click_tab(sheet, 7);
        QCOMPARE(sheet.tabs().currentIndex(), 7);
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->acres, 200.0);
        // The whole-farm page loads with the new acres (net Corn acres 225).
        QVERIFY(text_at(sheet.page(7), whole_farm_page_ids::status_line)
                    .contains("net=225.000000,80.000000,0.000000"));

        // A change of ticks elsewhere shows on the next activation.
        f.policy.inputs.crop_selected[crop_soybeans] = false;
        click_tab(sheet, 1);
        QVERIFY(!control_at<QLineEdit>(sheet.page(1), crop_page_ids::aph_yield_edit[0]).isEnabled());
        click_tab(sheet, 7);
        QVERIFY(!control_at<QComboBox>(
                     sheet.page(7),
                     whole_farm_page_ids::coverage_level_combo[whole_farm_page_ids::whole_farm_row])
                     .isEnabled());
    }

    void ok_stores_the_page_and_cancel_restores_the_inputs_as_opened() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        {
            propsheet_calculator sheet(f.policy, nullptr);
            QVERIFY(show_active(sheet));
            type_into(control_at<QLineEdit>(sheet.page(0), crop_page_ids::aph_yield_edit[0]), "130");
            QTest::mouseClick(&control_at<QPushButton>(sheet, dialog_button_ids::ok_button), Qt::LeftButton);
            QCOMPARE(sheet.result(), int(QDialog::Accepted));
        }
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->aph_yield, 130.0);
        const policy_inputs before = f.policy.inputs;
        {
            propsheet_calculator sheet(f.policy, nullptr);
            QVERIFY(show_active(sheet));
            type_into(control_at<QLineEdit>(sheet.page(0), crop_page_ids::aph_yield_edit[0]), "150");
            QTest::mouseClick(&control_at<QCheckBox>(sheet.page(0), crop_page_ids::optional_unit_box[1]),
                              Qt::LeftButton);
            click_tab(sheet, 7); // the Corn page stores its changes
            QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->aph_yield, 150.0);
            choose_by_keyboard(
                control_at<QComboBox>(
                    sheet.page(7),
                    whole_farm_page_ids::coverage_level_combo[whole_farm_page_ids::whole_farm_row]),
                3);
            QTest::mouseClick(&control_at<QPushButton>(sheet, dialog_button_ids::cancel_button),
                              Qt::LeftButton);
            QCOMPARE(sheet.result(), int(QDialog::Rejected));
        }
        QVERIFY(f.policy.inputs == before);
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->aph_yield, 130.0);
        QVERIFY(!f.policy.inputs.units(crop_corn).at(1)->optional_unit);
        QCOMPARE(f.policy.inputs.whole_farm_coverage_level, 70);
    }

    // OK with a field showing text it did not take: the sheet says which and stays open.
    void ok_names_a_field_it_did_not_take_and_stays_open() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));
        type_into(control_at<QLineEdit>(sheet.page(0), crop_page_ids::aph_yield_edit[1]), "12abc");
        {
            message_box_answer reply;
            QTest::mouseClick(&control_at<QPushButton>(sheet, dialog_button_ids::ok_button), Qt::LeftButton);
            QCOMPARE(reply.texts.size(), 1);
            QVERIFY2(reply.texts.front().startsWith("APH Yield, unit 2 on the Corn page was not taken: "),
                     qPrintable(reply.texts.front()));
        }
        QVERIFY(sheet.isVisible());
        QCOMPARE(f.policy.inputs.units(crop_corn).at(1)->aph_yield, 140.0);
        // Corrected, OK closes and takes it.
        type_into(control_at<QLineEdit>(sheet.page(0), crop_page_ids::aph_yield_edit[1]), "125");
        QTest::mouseClick(&control_at<QPushButton>(sheet, dialog_button_ids::ok_button), Qt::LeftButton);
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(f.policy.inputs.units(crop_corn).at(1)->aph_yield, 125.0);
    }

    // View > Rating Details off: the diagnostics are hidden, the figures stay.
    void rating_details_can_be_hidden() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        set_rating_details_shown(false);
        {
            propsheet_calculator sheet(f.policy, nullptr);
            QVERIFY(show_active(sheet));
            QVERIFY(control_at<QPushButton>(sheet.page(0), crop_page_ids::copy_button).isHidden());
            QVERIFY(control_at<QLabel>(sheet.page(0), crop_page_ids::averages_line).isHidden());
            QVERIFY(!control_at<QLabel>(sheet.page(0), crop_page_ids::total_premium_label[0]).isHidden());
            click_tab(sheet, 7);
            for (int id : {whole_farm_page_ids::test_button, whole_farm_page_ids::acreage_loop_test_button,
                           whole_farm_page_ids::b_value_dump_button, whole_farm_page_ids::copy_button})
                QVERIFY(control_at<QPushButton>(sheet.page(7), id).isHidden());
        }
        set_rating_details_shown(true);
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));
        QVERIFY(control_at<QPushButton>(sheet.page(0), crop_page_ids::copy_button).isVisible());
    }

    void enter_finishes_an_edit_without_closing_the_sheet() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        propsheet_calculator sheet(f.policy, nullptr);
        QVERIFY(show_active(sheet));
        auto& acres = control_at<QLineEdit>(sheet.page(0), crop_page_ids::acres_edit[0]);
        acres.setFocus();
        type_into(acres, "300");
        QTest::keyClick(&acres, Qt::Key_Return);
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->acres, 300.0);
        QCOMPARE(text_at(sheet.page(0), 1165), QString("2,811")); // 9.37 per acre on 300 acres
        QVERIFY(sheet.isVisible());
    }

    void engine_alerts_show_as_message_boxes_while_the_sheet_runs() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::recorded_alerts before;
        f.policy.alerts = &before;
        message_box_answer catcher;
        {
            propsheet_calculator sheet(f.policy, nullptr);
            f.policy.alerts->alert("Invalid b value index -1");
            QCOMPARE(catcher.texts, QStringList({"Invalid b value index -1"}));
            QCOMPARE(catcher.buttons, QList<int>({1}));
        }
        f.policy.alerts->alert("after");
        QCOMPARE(before.texts, std::vector<std::string>({"after"}));
    }
};

QTEST_MAIN(sheet_propsheet_test)
#include "sheet_propsheet_test.moc"
