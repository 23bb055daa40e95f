#include "form_test_support.h"
#include "sheet_test_support.h"

#include "ui/sheet/combination_test_dialog.h"
#include "ui/sheet/dialog_button_ids.h"
#include "ui/sheet/test_dialog_ids.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class sheet_test_dialog_test : public QObject {
    Q_OBJECT

private slots:
    void opens_with_the_full_pattern_range() {
        QFETCH(bool, harvest_flag);
        QFETCH(QString, first_label);
        QFETCH(QString, last_label);
        fixture_policy f(fixtures::multi_state_fixture());
        f.policy.inputs.county_fips = 3;
        int first = 1;
        int last = 63;
        combination_test_dialog dialog(nullptr, f.policy, f.policy.inputs.county_fips, first, last,
                                       harvest_flag);

        QCOMPARE(dialog.windowTitle(), QString("Test"));
        QCOMPARE(control_at<QLineEdit>(dialog, test_dialog_ids::first_pattern_edit).text(), QString("1"));
        QCOMPARE(control_at<QLineEdit>(dialog, test_dialog_ids::last_pattern_edit).text(), QString("63"));
        QCOMPARE(text_at(dialog, test_dialog_ids::first_pattern_label), first_label);
        QCOMPARE(text_at(dialog, test_dialog_ids::last_pattern_label), last_label);
        auto& state = control_at<QComboBox>(dialog, test_dialog_ids::state_combo);
        QCOMPARE(state.count(), 16);
        QCOMPARE(state.itemText(0), QString("Arkansas"));
        QCOMPARE(state.itemText(15), QString("Tennessee"));
        QCOMPARE(state.currentText(), QString("Illinois"));
        auto& county = control_at<QComboBox>(dialog, test_dialog_ids::county_combo);
        QCOMPARE(county.count(), 2);
        QCOMPARE(county.currentText(), QString("Alexander"));
    }
    void opens_with_the_full_pattern_range_data() {
        QTest::addColumn<bool>("harvest_flag");
        QTest::addColumn<QString>("first_label");
        QTest::addColumn<QString>("last_label");
        QTest::newRow("without the option") << false << "00000R"
                                            << "RRRRRR";
        QTest::newRow("with the option") << true << "00000C"
                                         << "CCCCCC";
    }

    void leaving_a_pattern_redraws_its_label() {
        fixture_policy f(fixtures::illinois_fixture());
        int first = 1;
        int last = 63;
        combination_test_dialog dialog(nullptr, f.policy, f.policy.inputs.county_fips, first, last, false);
        QVERIFY(show_active(dialog));
        auto& edit = control_at<QLineEdit>(dialog, test_dialog_ids::first_pattern_edit);
        edit.setFocus();
        type_into(edit, "48");
        QTest::keyClick(&edit, Qt::Key_Tab);
        QCOMPARE(text_at(dialog, test_dialog_ids::first_pattern_label), QString("RR0000"));
        // Text that is not a pattern is refused: the label keeps the pattern held.
        type_into(control_at<QLineEdit>(dialog, test_dialog_ids::last_pattern_edit), "x");
        control_at<QLineEdit>(dialog, test_dialog_ids::last_pattern_edit).setFocus();
        QTest::keyClick(&control_at<QLineEdit>(dialog, test_dialog_ids::last_pattern_edit), Qt::Key_Tab);
        QCOMPARE(text_at(dialog, test_dialog_ids::last_pattern_label), QString("RRRRRR"));
        QCOMPARE(last, 63); // nothing stored before OK
    }

    void a_state_change_then_cancel_restores_the_place() {
        fixture_policy f(fixtures::multi_state_fixture());
        f.policy.inputs.county_fips = 3;
        int first = 1;
        int last = 63;
        combination_test_dialog dialog(nullptr, f.policy, f.policy.inputs.county_fips, first, last, false);
        QVERIFY(show_active(dialog));
        auto& state = control_at<QComboBox>(dialog, test_dialog_ids::state_combo);
        choose_by_keyboard(state, state.findText("North Dakota"));
        QCOMPARE(f.policy.inputs.state_fips, 38);
        // North Dakota also has a county 3; it is reselected.
        QCOMPARE(control_at<QComboBox>(dialog, test_dialog_ids::county_combo).currentText(),
                 QString("Barnes"));
        choose_by_keyboard(state, state.findText("Minnesota"));
        QCOMPARE(f.policy.inputs.state_fips, 27);
        QCOMPARE(control_at<QComboBox>(dialog, test_dialog_ids::county_combo).currentIndex(), -1);
        type_into(control_at<QLineEdit>(dialog, test_dialog_ids::first_pattern_edit), "5");
        // Cancel and OK are the dialog's own buttons, clicked as a user would.
        QTest::mouseClick(&control_at<QPushButton>(dialog, dialog_button_ids::cancel_button), Qt::LeftButton);

        // The policy never stays in a state whose county it does not have.
        QCOMPARE(f.policy.inputs.state_fips, 17);
        QCOMPARE(f.policy.inputs.county_fips, 3);
        QCOMPARE(first, 1);
    }

    void ok_stores_the_patterns_and_a_county_of_the_state() {
        fixture_policy f(fixtures::multi_state_fixture());
        int first = 1;
        int last = 63;
        combination_test_dialog dialog(nullptr, f.policy, f.policy.inputs.county_fips, first, last, false);
        QVERIFY(show_active(dialog));
        auto& state = control_at<QComboBox>(dialog, test_dialog_ids::state_combo);
        choose_by_keyboard(state, state.findText("Minnesota"));
        type_into(control_at<QLineEdit>(dialog, test_dialog_ids::first_pattern_edit), "48");
        type_into(control_at<QLineEdit>(dialog, test_dialog_ids::last_pattern_edit), "60");
        QTest::mouseClick(&control_at<QPushButton>(dialog, dialog_button_ids::ok_button), Qt::LeftButton);
        // No county was selected in the new state: its first county stands in.
        QCOMPARE(f.policy.inputs.county_fips, 5);
        QCOMPARE(first, 48);
        QCOMPARE(last, 60);

        combination_test_dialog again(nullptr, f.policy, f.policy.inputs.county_fips, first, last, false);
        QVERIFY(show_active(again));
        choose_by_keyboard(control_at<QComboBox>(again, test_dialog_ids::county_combo), 1);
        again.accept();
        QCOMPARE(f.policy.inputs.county_fips, 11);
    }
};

QTEST_MAIN(sheet_test_dialog_test)
#include "sheet_test_dialog_test.moc"
