// Every input stays exactly as it was stored unless the user edits it: through
// tab switches, closing and reopening the sheet, a restart and a scenario file.

#include "app_test_support.h"

#include "county/crops.h"
#include "ui/document/scenario_file.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/view/form_101_ids.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

insurance_unit& add_unit(farm_policy& policy, int crop_number) {
    policy.set_unit_count(crop_number, policy.inputs.units(crop_number).count() + 1);
    return *policy.inputs.units(crop_number).at(policy.inputs.units(crop_number).count() - 1);
}

// Inputs with more decimals than their fields show, and large figures.
void plant_awkward_inputs(farm_policy& policy) {
    policy.inputs.price[crop_corn] = 3.14159;
    policy.inputs.price_volatility[crop_corn] = 0.175;
    policy.inputs.price_volatility[crop_soybeans] = 0.2125;
    policy.inputs.sections[crop_corn] = 2;
    policy.inputs.coverage_level[crop_corn] = 75;
    policy.inputs.pp_select[crop_soybeans] = 1;
    // Choices outside the lists, as a hand-edited file may hold them.
    policy.inputs.pp_select[crop_canola] = 7;
    policy.inputs.pp_select_enterprise[crop_barley] = 5;
    policy.inputs.pp_select_whole_farm = -1;
    insurance_unit& first = add_unit(policy, crop_corn);
    first.aph_yield = 123.45;
    first.acres = 100.25;
    first.share = 0.3333;
    first.county_yield = 116.55;
    first.aph_rate = 0.051234;
    first.written_agreement_rate = 0.0425;
    insurance_unit& second = add_unit(policy, crop_corn);
    second.optional_unit = true;
    second.aph_yield = 140;
    second.acres = 12345.678;
    second.share = 0.5;
    second.aph_rate = 0.04;
    insurance_unit& soybeans = add_unit(policy, crop_soybeans);
    soybeans.aph_yield = 40.04;
    soybeans.acres = 80;
    soybeans.share = 1;
    soybeans.aph_rate = 0.0601;
}

void copy_inputs(farm_policy& to, const farm_policy& from) {
    to = from;
}

// Visits every page twice and comes back to the first, then leaves the sheet.
void switch_every_tab(propsheet_calculator& sheet, int leave_with) {
    for (int round = 0; round < 2; ++round)
        for (int index = 0; index < propsheet_calculator::page_count; ++index)
            click_tab(sheet, index);
    click_tab(sheet, 0);
    click_button(sheet, leave_with);
}

// The settings of a previous run that held the awkward inputs.
void store_awkward_inputs(memory_profile_store& store) {
    farm_policy planted;
    plant_awkward_inputs(planted);
    planted.save_settings(store);
}

} // namespace

class inputs_round_trip_test : public QObject {
    Q_OBJECT

private slots:
    void every_input_survives_the_sheet_and_a_restart() {
        memory_profile_store store;
        store_awkward_inputs(store);
        auto app = start_app(store);
        QVERIFY(app);
        doc_zavo_calc& document = *app->main_frame().active_document();
        farm_policy loaded;
        copy_inputs(loaded, document.policy);
        QCOMPARE(loaded.inputs.units(crop_corn).at(0)->written_agreement_rate, 0.0425);

        QString first_premium;
        QVERIFY(with_sheet(app->main_frame(), [&](propsheet_calculator& sheet) {
            first_premium = control_at<QLabel>(sheet.page(0), crop_page_ids::total_premium_label[0]).text();
            for (int round = 0; round < 2; ++round) {
                click_tab(sheet, 1);
                click_tab(sheet, 0);
            }
            // The figure the user saw first is still the one shown.
            QCOMPARE(control_at<QLabel>(sheet.page(0), crop_page_ids::total_premium_label[0]).text(),
                     first_premium);
            switch_every_tab(sheet, dialog_button_ids::ok_button);
        }));
        QVERIFY(inputs_of(document.policy) == inputs_of(loaded));
        QVERIFY(with_sheet(app->main_frame(), [](propsheet_calculator& sheet) {
            switch_every_tab(sheet, dialog_button_ids::cancel_button);
        }));
        QVERIFY(inputs_of(document.policy) == inputs_of(loaded));

        app.reset(); // exit: the form and the policy go to the settings
        auto restarted = start_app(store);
        QVERIFY(restarted);
        const farm_policy& again = restarted->main_frame().active_document()->policy;
        QVERIFY(inputs_of(again) == inputs_of(loaded));
        QCOMPARE(again.inputs.price_volatility[crop_corn], 0.175);
        QCOMPARE(again.inputs.units(crop_corn).at(0)->written_agreement_rate, 0.0425);
    }

    void a_saved_scenario_opens_with_every_input() {
        memory_profile_store store;
        store_awkward_inputs(store);
        auto app = start_app(store);
        QVERIFY(app);
        CMainFrame& frame = app->main_frame();
        CChildFrame* window = frame.child_frames().front();
        doc_zavo_calc& document = *window->document();
        // The inputs a scenario keeps beyond the settings, typed and chosen as a user would.
        auto& pp_plus5 = control_at<QLineEdit>(*window->view(), form_101::pp_plus5_edit[crop_corn]);
        pp_plus5.setFocus();
        type_into(pp_plus5, "1.0375");
        QTest::keyClick(&pp_plus5, Qt::Key_Tab);
        QCOMPARE(pp_plus5.text(), QString("1.04"));
        document.policy.inputs.enterprise_coverage_level[crop_corn] = 80;
        document.policy.inputs.whole_farm_coverage_level = 75;
        document.policy.inputs.pp_select_enterprise[crop_soybeans] = 2;
        document.policy.inputs.harvest_guarantee_whole_farm = true;
        QVERIFY(with_sheet(frame, [](propsheet_calculator& sheet) {
            switch_every_tab(sheet, dialog_button_ids::ok_button);
        }));
        farm_policy expected;
        copy_inputs(expected, document.policy);
        QCOMPARE(expected.inputs.pp_factor_plus5[crop_corn], 1.0375);

        QTemporaryDir folder;
        const QString path = folder.filePath("awkward.ini");
        QString error;
        QVERIFY2(frame.save_document(document, path, error), qPrintable(error));
        QVERIFY(window->close());
        CChildFrame* reopened = frame.open_document_file(path, error);
        QVERIFY2(reopened, qPrintable(error));
        QVERIFY(inputs_of(reopened->document()->policy) == inputs_of(expected));
        QVERIFY(with_sheet(frame, [](propsheet_calculator& sheet) {
            switch_every_tab(sheet, dialog_button_ids::ok_button);
        }));
        QVERIFY(inputs_of(reopened->document()->policy) == inputs_of(expected));
        QVERIFY(!reopened->document()->is_modified());
    }
};

QTEST_MAIN(inputs_round_trip_test)
#include "inputs_round_trip_test.moc"
