// The main form: what it shows on a first start, its enable rules, its
// handlers on the user's choices, and how typed text reaches the policy.

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/memory_profile_store.h"
#include "tests/ui/form_test_support.h"
#include "tests/ui/message_box_answer.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/data/rating_data_source.h"
#include "ui/document/doc_zavo_calc.h"
#include "ui/frame/child_frame.h"
#include "ui/frame/main_frame.h"
#include "ui/view/form_101_ids.h"
#include "ui/view/view_zavo_calc_2002.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <memory>

namespace {
constexpr int illinois = 17;
constexpr int indiana = 18;
constexpr int idaho = 16;

// The controls a crop's row enables and disables together.
QList<QWidget*> crop_row(const QWidget& form, int crop_number) {
    QList<QWidget*> row;
    row.append(find_control<QCheckBox>(form, form_101::harvest_guarantee_box[crop_number]));
    for (int id : {form_101::price_edit[crop_number], form_101::volatility_edit[crop_number],
                   form_101::units_edit[crop_number], form_101::pp_plus5_edit[crop_number],
                   form_101::pp_plus10_edit[crop_number]})
        row.append(find_control<QLineEdit>(form, id));
    return row;
}
} // namespace

class form_main_view_test : public QObject {
    Q_OBJECT

    std::unique_ptr<memory_profile_store> store_;
    rating_data_source rating_data_;
    std::unique_ptr<CMainFrame> frame_;
    view_zavo_calc_2002* view_ = nullptr;

    doc_zavo_calc& document() const { return view_->document(); }
    farm_policy& policy() const { return document().policy; }
    QComboBox& state_combo() const { return control_at<QComboBox>(*view_, form_101::state_combo); }
    QComboBox& county_combo() const { return control_at<QComboBox>(*view_, form_101::county_combo); }
    QCheckBox& crop_box(int crop) const { return control_at<QCheckBox>(*view_, form_101::crop_box[crop]); }
    QLineEdit& edit(const per_crop<int>& ids, int crop) const {
        return control_at<QLineEdit>(*view_, ids[crop]);
    }

private slots:
    void init() {
        store_ = std::make_unique<memory_profile_store>();
        frame_ = std::make_unique<CMainFrame>(*store_, rating_data_);
        view_ = frame_->on_file_new()->view();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    void cleanup() {
        frame_.reset();
        store_.reset();
    }

    void every_control_carries_its_id_and_text() {
        QVERIFY(find_control<QComboBox>(*view_, form_101::state_combo));
        QVERIFY(find_control<QComboBox>(*view_, form_101::county_combo));
        for (const int c : all_crops()) {
            const auto name = QString::fromUtf8(crop_display_name(c).data());
            QCOMPARE(crop_box(c).text(), name);
            QCOMPARE(control_at<QCheckBox>(*view_, form_101::harvest_guarantee_box[c]).text(),
                     "Harvest Guarantee Option for " + name);
            for (const auto* ids : {&form_101::price_edit, &form_101::volatility_edit,
                                    &form_101::pp_plus5_edit, &form_101::pp_plus10_edit})
                QVERIFY(qobject_cast<decimal_edit*>(&edit(*ids, c)));
            QVERIFY(qobject_cast<integer_edit*>(&edit(form_101::units_edit, c)));
        }
        QStringList labels;
        for (const QLabel* label : view_->findChildren<QLabel*>())
            labels << label->text();
        for (const char* text : {"State", "County", "Zavo Price, per bushel", "Price Volatility",
                                 "Number of Units", "PP Factor +5%", "PP Factor +10%", "Winter Wheat"})
            QVERIFY2(labels.contains(text), text);
        QCOMPARE(view_->findChild<QGroupBox*>()->title(), "PRICES");
    }

    void first_start_shows_illinois_county_one_with_corn_and_soybeans_usable() {
        QCOMPARE(state_combo().count(), 16);
        QCOMPARE(state_combo().itemText(0), "Arkansas");
        QCOMPARE(state_combo().itemData(15).toInt(), 47);
        QCOMPARE(state_combo().currentText(), "Illinois");
        QCOMPARE(state_combo().currentData().toInt(), illinois);
        QCOMPARE(county_combo().count(), 102);
        QCOMPARE(county_combo().currentIndex(), 0);
        QCOMPARE(county_combo().currentText(),
                 QString::fromStdString(county_name(*policy().data, illinois, 1)));
        for (const int c : all_crops()) {
            const bool offered = c == crop_corn || c == crop_soybeans;
            QVERIFY(crop_box(c).isChecked());
            QCOMPARE(crop_box(c).isEnabled(), offered);
            for (QWidget* control : crop_row(*view_, c))
                QCOMPARE(control->isEnabled(), offered);
        }
        QCOMPARE(edit(form_101::units_edit, crop_corn).text(), "0");
        QCOMPARE(edit(form_101::pp_plus10_edit, crop_corn).text(), "1.05");
    }

    void unticking_corn_disables_its_row_and_writes_the_form() {
        type_into(edit(form_101::price_edit, crop_soybeans), "6.5");
        click_box(crop_box(crop_corn));
        QVERIFY(!crop_box(crop_corn).isChecked());
        for (QWidget* control : crop_row(*view_, crop_corn))
            QVERIFY(!control->isEnabled());
        for (QWidget* control : crop_row(*view_, crop_soybeans))
            QVERIFY(control->isEnabled());
        QVERIFY(!policy().inputs.crop_selected[crop_corn]);
        QCOMPARE(policy().inputs.price[crop_soybeans], 6.5);

        click_box(crop_box(crop_corn));
        QVERIFY(policy().inputs.crop_selected[crop_corn]);
        QVERIFY(edit(form_101::price_edit, crop_corn).isEnabled());
    }

    void another_state_keeps_the_county_position() {
        choose_by_keyboard(county_combo(), 2);
        QCOMPARE(policy().inputs.county_fips, county_fips_at(*policy().data, illinois, 2));

        choose_by_keyboard(state_combo(), state_combo().findData(indiana));
        QCOMPARE(policy().inputs.state_fips, indiana);
        QCOMPARE(policy().inputs.county_fips, county_fips_at(*policy().data, indiana, 2));
        QCOMPARE(county_combo().currentIndex(), 2);
        QCOMPARE(county_combo().count(), county_count(indiana));
        const county_values values =
            lookup_county_values(*policy().data, indiana, policy().inputs.county_fips);
        QCOMPARE(policy().derived.county_yield[crop_corn], values.county_yield[crop_corn]);
    }

    // Greyed crops come with one line under the county: what the data in use
    // lacks and how to load it (the built-in tables rate Illinois only).
    void the_form_says_why_a_county_cannot_be_rated() {
        const QLabel& notice = control_at<QLabel>(*view_, "county_notice");
        QVERIFY(notice.isHidden());
        choose_by_keyboard(state_combo(), state_combo().findData(indiana));
        QVERIFY(!notice.isHidden());
        QCOMPARE(notice.text(),
                 "No county yields for Adams, Indiana are loaded: premiums cannot be rated. "
                 "No single-crop rating table for Indiana is loaded: premiums cannot be rated. "
                 "File > Rating Data\u2026 loads them.");
        choose_by_keyboard(state_combo(), state_combo().findData(illinois));
        QVERIFY(notice.isHidden());
    }

    // A county without 80%/85% for a crop offers to move such a level to the
    // nearest one offered (Minnesota's Becker offers Corn at 65 to 75 only).
    void a_county_change_offers_the_nearest_offered_coverage_level() {
        policy().inputs.coverage_level[crop_corn] = 85;
        policy().inputs.enterprise_coverage_level[crop_corn] = 70;
        choose_by_keyboard(state_combo(), state_combo().findData(27));
        message_box_answer yes(QMessageBox::Yes);
        choose_by_keyboard(county_combo(), county_combo().findText("Becker"));
        QCOMPARE(yes.texts.size(), 1);
        QVERIFY2(yes.texts.front().endsWith("\n\nCorn units: 85% to 75%"), qPrintable(yes.texts.front()));
        QCOMPARE(policy().inputs.coverage_level[crop_corn], 75);
        QCOMPARE(policy().inputs.enterprise_coverage_level[crop_corn], 70);
    }

    void a_position_the_new_state_lacks_selects_its_first_county() {
        QTest::keyClick(&county_combo(), Qt::Key_End);
        QCOMPARE(county_combo().currentIndex(), 101);
        QVERIFY(county_count(idaho) < 102);

        choose_by_keyboard(state_combo(), state_combo().findData(idaho));
        QCOMPARE(policy().inputs.state_fips, idaho);
        QCOMPARE(policy().inputs.county_fips, county_fips_at(*policy().data, idaho, 0));
        QCOMPARE(county_combo().currentIndex(), 0);
    }

    void filling_the_form_runs_no_handler() {
        state_combo().setCurrentIndex(0);
        county_combo().setCurrentIndex(5);
        crop_box(crop_corn).setChecked(false);
        QCOMPARE(policy().inputs.state_fips, illinois);
        QCOMPARE(policy().inputs.county_fips, 1);
        QVERIFY(policy().inputs.crop_selected[crop_corn]);
        QVERIFY(edit(form_101::price_edit, crop_corn).isEnabled());
    }

    void typed_text_reaches_the_policy() {
        type_into(edit(form_101::price_edit, crop_corn), "1,250.5");
        const double volatility = policy().inputs.price_volatility[crop_corn];
        const double pp_plus5 = policy().inputs.pp_factor_plus5[crop_soybeans];
        type_into(edit(form_101::volatility_edit, crop_corn), "abc");
        type_into(edit(form_101::pp_plus5_edit, crop_soybeans), "  7.25xyz");
        type_into(edit(form_101::units_edit, crop_corn), "3.9");
        type_into(edit(form_101::units_edit, crop_soybeans), "12");
        view_->save_to_policy();
        QCOMPARE(policy().inputs.price[crop_corn], 1250.5);
        // Text that is not a number in full is refused; the value stays.
        QCOMPARE(policy().inputs.price_volatility[crop_corn], volatility);
        QCOMPARE(policy().inputs.pp_factor_plus5[crop_soybeans], pp_plus5);
        QCOMPARE(policy().inputs.units(crop_corn).count(), 3);
        // A crop holds at most seven units, and the form says so.
        QCOMPARE(policy().inputs.units(crop_soybeans).count(), 7);
        QCOMPARE(edit(form_101::units_edit, crop_soybeans).text(), "7");
    }

    void a_document_update_rebuilds_only_the_lists() {
        type_into(edit(form_101::price_edit, crop_corn), "9.99");
        policy().inputs.state_fips = indiana;
        policy().inputs.county_fips = county_fips_at(*policy().data, indiana, 4);
        policy().inputs.price[crop_corn] = 1.0;
        document().update_all_views();
        QCOMPARE(state_combo().currentData().toInt(), indiana);
        QCOMPARE(county_combo().currentIndex(), 4);
        QCOMPARE(edit(form_101::price_edit, crop_corn).text(), "9.99");
    }

    void a_state_outside_the_table_leaves_both_lists_unselected() {
        policy().inputs.state_fips = 99;
        document().update_all_views();
        QCOMPARE(state_combo().currentIndex(), -1);
        QCOMPARE(county_combo().count(), 0);
    }
};

QTEST_MAIN(form_main_view_test)
#include "form_main_view_test.moc"
