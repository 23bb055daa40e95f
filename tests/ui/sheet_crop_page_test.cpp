#include "form_test_support.h"
#include "sheet_test_support.h"

#include "county/crops.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/sheet/property_page_crop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>

namespace {

// Row 1..7 item ids of the columns the tests read.
constexpr std::array<int, 7> aph_yield_ids{1081, 1091, 1103, 1105, 1106, 1107, 1108};
constexpr std::array<int, 7> share_ids{1089, 1101, 1124, 1125, 1126, 1127, 1128};
constexpr std::array<int, 7> optional_ids{1048, 1056, 1064, 1069, 1072, 1075, 1078};
constexpr std::array<int, 7> unit_number_ids{1129, 1130, 1131, 1132, 1133, 1134, 1135};
constexpr std::array<int, 7> fn_or_fo_ids{1258, 1259, 1260, 1261, 1262, 1263, 1264};
// Figures of row 1..7, by column: guarantee, per-acre, total, subsidy, producer.
constexpr std::array<std::array<int, 7>, 5> figure_ids{{
    {1136, 1137, 1139, 1141, 1143, 1146, 1148},
    {1150, 1152, 1153, 1154, 1155, 1156, 1157},
    {1165, 1166, 1167, 1168, 1169, 1170, 1171},
    {1186, 1189, 1192, 1196, 1198, 1201, 1204},
    {1158, 1159, 1160, 1161, 1162, 1163, 1164},
}};

QStringList row_figures(const QWidget& page, int row) {
    QStringList texts;
    for (const auto& column : figure_ids) {
        texts << text_at(page, column[static_cast<std::size_t>(row - 1)]);
    }
    return texts;
}

QStringList combo_items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items << combo.itemText(i);
    }
    return items;
}

// Types into an edit and leaves it, as a user moving on to the next field.
void enter_text(QWidget& page, int id, const QString& text) {
    auto& edit = control_at<QLineEdit>(page, id);
    edit.setFocus();
    type_into(edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
}

} // namespace

class sheet_crop_page_test : public QObject {
    Q_OBJECT

private slots:
    void figures_from_inputs_that_cannot_be_meant_are_empty_with_the_reason() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.units(crop_corn).head()->share = -1.0;
        f.policy.units(crop_corn).head()->acres = -100.0;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        QCOMPARE(row_figures(page, 1), QStringList({"", "", "", "", ""}));
        QCOMPARE(text_at(page, 1173),
                 QString("Crop Acres 1 01 = -100 is negative; Crop Share 1 01 = -1 is negative"));
    }

    void worked_row_appears_in_row_one() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.coverage_level[0] = 75;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        QCOMPARE(row_figures(page, 1), QStringList({"252.00", "16.33", "1,633", "898", "735"}));
        QCOMPARE(control_at<QLineEdit>(page, 1083).text(), QString("0.05000000"));
        QCOMPARE(control_at<QLineEdit>(page, share_ids[0]).text(), QString("1.000"));
        QCOMPARE(control_at<QLineEdit>(page, 1087).text(), QString("100.0"));
        QCOMPARE(control_at<QComboBox>(page, 1012).currentText(), QString("0.75"));
        QVERIFY(text_at(page, 1173).startsWith("CtyYld=116.000000 ppfactc=1.000000 Premium1=0.064800"));
        QVERIFY(text_at(page, 1174).startsWith("aph_bar="));

        // The same unit as an optional unit: the load acts on the total.
        QTest::mouseClick(&control_at<QCheckBox>(page, optional_ids[0]), Qt::LeftButton);
        QVERIFY(f.policy.units(crop_corn).at(0)->optional_unit);
        QCOMPARE(row_figures(page, 1), QStringList({"252.00", "16.33", "1,796", "988", "808"}));
    }

    void three_units_fill_three_rows_and_disable_the_rest() {
        fixture_policy f(fixtures::illinois_fixture());
        f.policy.set_unit_count(crop_corn, 3);
        for (int k = 0; k < 3; ++k) {
            f.policy.units(crop_corn).at(k)->aph_yield = 100 + k;
        }
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        for (int k = 0; k < 7; ++k) {
            const auto row = static_cast<std::size_t>(k);
            const bool has_unit = k < 3;
            QCOMPARE(text_at(page, unit_number_ids[row]), QString::number(k + 1));
            QCOMPARE(control_at<QLineEdit>(page, aph_yield_ids[row]).isEnabled(), has_unit);
            QCOMPARE(control_at<QLineEdit>(page, share_ids[row]).isEnabled(), has_unit);
            QCOMPARE(control_at<QCheckBox>(page, optional_ids[row]).isEnabled(), has_unit);
            QCOMPARE(control_at<QLineEdit>(page, aph_yield_ids[row]).text(),
                     has_unit ? QString("%1.0").arg(100 + k) : QString());
            for (const auto& column : figure_ids) {
                QCOMPARE(text_at(page, column[row]).isEmpty(), !has_unit);
            }
        }
    }

    void inputs_are_disabled_for_a_crop_that_is_not_rated() {
        fixture_policy f(fixtures::illinois_fixture());
        f.policy.set_unit_count(crop_canola, 2); // Illinois county 1 grows no Canola
        property_page_crop page(f.policy, nullptr, crop_canola);
        show_active(page);
        page.load_inputs();

        QVERIFY(!control_at<QComboBox>(page, 1012).isEnabled());
        QVERIFY(!control_at<QComboBox>(page, 1015).isEnabled());
        QVERIFY(!control_at<QLineEdit>(page, 1179).isEnabled());
        QVERIFY(!control_at<QLineEdit>(page, aph_yield_ids[0]).isEnabled());
        QVERIFY(control_at<QPushButton>(page, 1172).isEnabled());
        QCOMPARE(text_at(page, figure_ids[2][0]), QString("0")); // still computed
    }

    void every_input_event_stores_and_recomputes() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.coverage_level[0] = 75;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        // An edit: grouped text reads without its separators; letters are refused.
        enter_text(page, 1087, "1,000");
        QCOMPARE(f.policy.units(crop_corn).at(0)->acres, 1000.0);
        QCOMPARE(text_at(page, figure_ids[2][0]), QString("16,330"));
        enter_text(page, 1087, "abc");
        QCOMPARE(f.policy.units(crop_corn).at(0)->acres, 1000.0);
        QCOMPARE(text_at(page, figure_ids[2][0]), QString("16,330"));

        // A combo, when the user picks an item: 0.70 gives 235.20 per acre.
        auto& coverage = control_at<QComboBox>(page, 1012);
        choose_by_keyboard(coverage, 1);
        QCOMPARE(f.policy.coverage_level[0], 70);
        QCOMPARE(text_at(page, figure_ids[0][0]), QString("235.20"));
        auto& pp_level = control_at<QComboBox>(page, 1015);
        choose_by_keyboard(pp_level, 1);
        QCOMPARE(f.policy.pp_select[0], 1);

        // The number of sections alone is stored with the next event.
        auto& sections = control_at<QLineEdit>(page, 1179);
        type_into(sections, "4");
        QCOMPARE(f.policy.sections[0], 1);
        page.store_inputs();
        QCOMPARE(f.policy.sections[0], 4);
    }

    void coverage_lists_follow_the_county() {
        fixture_policy illinois(fixtures::illinois_fixture());
        property_page_crop corn(illinois.policy, nullptr, crop_corn);
        corn.load_inputs();
        QCOMPARE(combo_items(control_at<QComboBox>(corn, 1012)),
                 QStringList({"0.65", "0.70", "0.75", "0.80", "0.85"}));

        // Colorado county 8001 offers 80% and 85% for Corn but not for Soybeans.
        fixture_policy colorado(fixtures::multi_state_fixture());
        colorado.policy.state_fips = 8;
        colorado.policy.county_fips = 8001;
        colorado.policy.coverage_level[1] = 80;
        colorado.policy.set_unit_count(crop_soybeans, 1);
        property_page_crop soybeans(colorado.policy, nullptr, crop_soybeans);
        show_active(soybeans);
        soybeans.load_inputs();
        auto& coverage = control_at<QComboBox>(soybeans, 1012);
        QCOMPARE(combo_items(coverage), QStringList({"0.65", "0.70", "0.75"}));
        QCOMPARE(coverage.currentIndex(), -1);
        soybeans.store_inputs();
        enter_text(soybeans, aph_yield_ids[0], "30");
        QCOMPARE(colorado.policy.coverage_level[1], 80);
    }

    void spring_wheat_factor_column() {
        // North Dakota county 3 grows Spring Wheat.
        fixture_policy f(fixtures::multi_state_fixture());
        f.policy.state_fips = 38;
        f.policy.county_fips = 3;
        f.policy.refresh_county_values();
        fixtures::add_unit(f.policy, crop_spring_wheat, 100, 1.0, 45, 49, 0.1);
        fixtures::add_unit(f.policy, crop_spring_wheat, 50, 1.0, 40, 49, 0.1);
        property_page_crop_barley_spring_wheat page(f.policy, nullptr, crop_spring_wheat);
        show_active(page);
        page.load_inputs();

        for (std::size_t k = 0; k < 7; ++k) {
            auto& factor = control_at<QLineEdit>(page, fn_or_fo_ids[k]);
            QCOMPARE(factor.isEnabled(), k < 2);
            QCOMPARE(factor.text(), k < 2 ? QString("1.00") : QString());
        }
        const QStringList before = row_figures(page, 1);
        const QStringList second_before = row_figures(page, 2);
        QVERIFY(before[1] != "0.00");

        enter_text(page, fn_or_fo_ids[0], "0");
        QCOMPARE(f.policy.units(crop_spring_wheat).at(0)->fn_or_fo_factor, 0.0);
        QCOMPARE(row_figures(page, 1), QStringList({before[0], "0.00", "0", "0", "0"}));
        QCOMPARE(row_figures(page, 2), second_before);
    }

    void pages_share_their_columns_and_differ_in_the_factor() {
        fixture_policy f(fixtures::illinois_fixture());
        property_page_crop corn(f.policy, nullptr, crop_corn);
        property_page_crop_barley_spring_wheat barley(f.policy, nullptr, crop_barley);
        property_page_crop_winter_wheat winter_wheat(f.policy, nullptr, crop_winter_wheat);
        QCOMPARE(corn.caption(), QString("Corn"));
        QCOMPARE(barley.caption(), QString("Barley"));
        QCOMPARE(winter_wheat.caption(), QString("Winter Wheat"));
        QVERIFY(corn.findChild<QLineEdit*>("1258") == nullptr);
        QVERIFY(corn.findChild<QLineEdit*>("1092") == nullptr);
        QVERIFY(barley.findChild<QLineEdit*>("1258") != nullptr);
        QVERIFY(winter_wheat.findChild<QLineEdit*>("1092") != nullptr);
        QVERIFY(winter_wheat.findChild<QLineEdit*>("1176") != nullptr);
    }

    void copy_puts_the_crop_listing_on_the_clipboard() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        fixture_policy expected(fixtures::illinois_fixture());
        expected.policy.copy_from(f.policy);
        std::string listing;
        expected.policy.single_crop_dump(listing, crop_corn);

        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();
        QTest::mouseClick(&control_at<QPushButton>(page, 1172), Qt::LeftButton);

        QCOMPARE(clipboard.calls, 1);
        QCOMPARE(clipboard.content, listing);
        QVERIFY(clipboard.content.find("\r\n") != std::string::npos);
    }
};

QTEST_MAIN(sheet_crop_page_test)
#include "sheet_crop_page_test.moc"
