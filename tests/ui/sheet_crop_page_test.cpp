#include "form_test_support.h"
#include "sheet_test_support.h"

#include "county/crops.h"
#include "rating/rate.h"
#include "ui/controls/numeric_field_controls.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/property_page_crop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>

namespace {

using namespace crop_page_ids;

// Figures of row 1..7, by column: guarantee, per-acre, total, subsidy, producer.
constexpr std::array<std::array<int, 7>, 5> figure_ids{{
    revenue_guarantee_label,
    premium_per_acre_label,
    total_premium_label,
    subsidy_label,
    producer_premium_label,
}};

QStringList unit_row_figures(const QWidget& page, int row) {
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

} // namespace

class sheet_crop_page_test : public QObject {
    Q_OBJECT

private slots:
    void figures_from_inputs_that_cannot_be_meant_are_empty_with_the_reason() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.inputs.units(crop_corn).head()->share = -1.0;
        f.policy.inputs.units(crop_corn).head()->acres = -100.0;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        QCOMPARE(unit_row_figures(page, 1), QStringList({"", "", "", "", ""}));
        QCOMPARE(text_at(page, rate_summary_line),
                 QString("Crop Acres 1 01 = -100 is negative; Crop Share 1 01 = -1 is negative"));
    }

    // The page rates from the record the document holds and keeps the record
    // it showed; a refused page leaves the record alone.
    void the_document_keeps_the_record_of_the_page_as_rated() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.derived.yldbar[crop_soybeans] = 41.5; // held for a crop without units
        property_page_crop corn(f.policy, nullptr, crop_corn);
        show_active(corn);
        corn.load_inputs();
        const policy_derived rated = f.policy.derived;
        QVERIFY(rated.yldbar[crop_corn] != 0.0);
        QCOMPARE(rated.yldbar[crop_soybeans], 41.5);

        property_page_crop soybeans(f.policy, nullptr, crop_soybeans);
        soybeans.load_inputs();
        QVERIFY(text_at(soybeans, averages_line).contains("yldbar=41.500000"));

        f.policy.inputs.units(crop_corn).head()->acres = -100.0;
        corn.show_results();
        QCOMPARE(unit_row_figures(corn, 1), QStringList({"", "", "", "", ""}));
        QVERIFY(f.policy.derived == rated);
    }

    void worked_row_appears_in_row_one() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.inputs.coverage_level[crop_corn] = 75;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        QCOMPARE(unit_row_figures(page, 1), QStringList({"252.00", "16.33", "1,633", "898", "735"}));
        QCOMPARE(control_at<QLineEdit>(page, aph_rate_edit[0]).text(), QString("0.05000000"));
        QCOMPARE(control_at<QLineEdit>(page, share_edit[0]).text(), QString("1.000"));
        QCOMPARE(control_at<QLineEdit>(page, acres_edit[0]).text(), QString("100.0"));
        QCOMPARE(control_at<QComboBox>(page, coverage_level_combo).currentText(), QString("0.75"));
        QVERIFY(text_at(page, rate_summary_line)
                    .startsWith("CtyYld=116.000000 ppfactc=1.000000 Premium1=0.064800"));
        QVERIFY(text_at(page, averages_line).startsWith("aph_bar="));

        // The same unit as an optional unit: the load acts on the total.
        QTest::mouseClick(&control_at<QCheckBox>(page, optional_unit_box[0]), Qt::LeftButton);
        QVERIFY(f.policy.inputs.units(crop_corn).at(0)->optional_unit);
        QCOMPARE(unit_row_figures(page, 1), QStringList({"252.00", "16.33", "1,796", "988", "808"}));
    }

    // An APH yield far from its reference yield is rated as typed and named
    // in the page's rate line, where the inputs' other warnings go.
    void an_aph_yield_far_from_the_reference_yield_is_named_and_rated() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();
        const QString warning("APH Yield 1 01 = 999 is more than twice County Yield 1 01 = 116, the county's "
                              "reference yield: check it for a slip of a key");
        enter_text(page, aph_yield_edit[0], "999");
        QVERIFY2(text_at(page, rate_summary_line).startsWith("CtyYld=116.000000"),
                 qPrintable(text_at(page, rate_summary_line)));
        QVERIFY2(text_at(page, rate_summary_line).endsWith("\n" + warning),
                 qPrintable(text_at(page, rate_summary_line)));
        QVERIFY(!unit_row_figures(page, 1).front().isEmpty());
        enter_text(page, aph_yield_edit[0], "120");
        QVERIFY(!text_at(page, rate_summary_line).contains("APH Yield"));
    }

    void three_units_fill_three_rows_and_disable_the_rest() {
        fixture_policy f(fixtures::illinois_fixture());
        f.policy.set_unit_count(crop_corn, 3);
        for (int k = 0; k < 3; ++k) {
            f.policy.inputs.units(crop_corn).at(k)->aph_yield = 100 + k;
            // Without a 65% rate the table rates 65% coverage below 0, which is refused.
            f.policy.inputs.units(crop_corn).at(k)->aph_rate = 0.05;
        }
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        for (int k = 0; k < 7; ++k) {
            const auto row = static_cast<std::size_t>(k);
            const bool has_unit = k < 3;
            QCOMPARE(text_at(page, unit_number_label[row]), QString::number(k + 1));
            QCOMPARE(control_at<QLineEdit>(page, aph_yield_edit[row]).isEnabled(), has_unit);
            QCOMPARE(control_at<QLineEdit>(page, share_edit[row]).isEnabled(), has_unit);
            QCOMPARE(control_at<QCheckBox>(page, optional_unit_box[row]).isEnabled(), has_unit);
            QCOMPARE(control_at<QLineEdit>(page, aph_yield_edit[row]).text(),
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

        QVERIFY(!control_at<QComboBox>(page, coverage_level_combo).isEnabled());
        QVERIFY(!control_at<QComboBox>(page, pp_level_combo).isEnabled());
        QVERIFY(!control_at<QLineEdit>(page, sections_edit).isEnabled());
        QVERIFY(!control_at<QLineEdit>(page, aph_yield_edit[0]).isEnabled());
        QVERIFY(control_at<QPushButton>(page, copy_button).isEnabled());
        QCOMPARE(text_at(page, figure_ids[2][0]), QString("0")); // still computed
    }

    void every_input_event_stores_and_recomputes() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.inputs.coverage_level[crop_corn] = 75;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();

        // An edit: grouped text reads without its separators; letters are refused.
        enter_text(page, acres_edit[0], "1,000");
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->acres, 1000.0);
        QCOMPARE(text_at(page, figure_ids[2][0]), QString("16,330"));
        enter_text(page, acres_edit[0], "abc");
        QCOMPARE(f.policy.inputs.units(crop_corn).at(0)->acres, 1000.0);
        QCOMPARE(text_at(page, figure_ids[2][0]), QString("16,330"));

        // A combo, when the user picks an item: 0.70 gives 235.20 per acre.
        auto& coverage = control_at<QComboBox>(page, coverage_level_combo);
        choose_by_keyboard(coverage, 1);
        QCOMPARE(f.policy.inputs.coverage_level[crop_corn], 70);
        QCOMPARE(text_at(page, figure_ids[0][0]), QString("235.20"));
        auto& pp_level = control_at<QComboBox>(page, pp_level_combo);
        choose_by_keyboard(pp_level, 1);
        QCOMPARE(f.policy.inputs.pp_select[crop_corn], 1);

        // The number of sections alone is stored with the next event.
        auto& sections = control_at<QLineEdit>(page, sections_edit);
        type_into(sections, "4");
        QCOMPARE(f.policy.inputs.sections[crop_corn], 1);
        page.store_inputs();
        QCOMPARE(f.policy.inputs.sections[crop_corn], 4);
    }

    void coverage_lists_follow_the_county() {
        fixture_policy illinois(fixtures::illinois_fixture());
        property_page_crop corn(illinois.policy, nullptr, crop_corn);
        corn.load_inputs();
        QCOMPARE(combo_items(control_at<QComboBox>(corn, coverage_level_combo)),
                 QStringList({"0.65", "0.70", "0.75", "0.80", "0.85"}));

        // Colorado county 8001 offers 80% and 85% for Corn but not for Soybeans.
        fixture_policy colorado(fixtures::multi_state_fixture());
        colorado.policy.inputs.state_fips = 8;
        colorado.policy.inputs.county_fips = 8001;
        colorado.policy.inputs.coverage_level[crop_soybeans] = 80;
        colorado.policy.set_unit_count(crop_soybeans, 1);
        property_page_crop soybeans(colorado.policy, nullptr, crop_soybeans);
        show_active(soybeans);
        soybeans.load_inputs();
        auto& coverage = control_at<QComboBox>(soybeans, coverage_level_combo);
        QCOMPARE(combo_items(coverage), QStringList({"0.65", "0.70", "0.75"}));
        QCOMPARE(coverage.currentIndex(), -1);
        soybeans.store_inputs();
        enter_text(soybeans, aph_yield_edit[0], "30");
        QCOMPARE(colorado.policy.inputs.coverage_level[crop_soybeans], 80);
        // The list shows no level, so the status line says which one is rated.
        const QString unoffered("The county does not offer 80% coverage for Soybeans: the units are rated at "
                                "80% until a level is chosen.");
        QVERIFY2(text_at(soybeans, rate_summary_line).endsWith("\n" + unoffered),
                 qPrintable(text_at(soybeans, rate_summary_line)));
        choose_by_keyboard(coverage, 2);
        QCOMPARE(colorado.policy.inputs.coverage_level[crop_soybeans], 75);
        QVERIFY(!text_at(soybeans, rate_summary_line).contains(unoffered));
    }

    // A stored prevented-planting choice outside the list shows no entry and
    // refuses the page until one is picked; the sections field refuses a
    // count the rating would refuse.
    void choices_and_counts_no_one_can_mean() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        f.policy.inputs.pp_select[crop_corn] = 7;
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();
        auto& pp_level = control_at<QComboBox>(page, pp_level_combo);
        QCOMPARE(pp_level.currentIndex(), -1);
        QCOMPARE(unit_row_figures(page, 1), QStringList({"", "", "", "", ""}));
        QVERIFY(text_at(page, rate_summary_line).startsWith("Prevented Planting Select 1 = 7 is not a"));
        page.store_inputs();
        QCOMPARE(f.policy.inputs.pp_select[crop_corn], 7);
        choose_by_keyboard(pp_level, 2);
        QCOMPARE(f.policy.inputs.pp_select[crop_corn], 2);
        QVERIFY(!unit_row_figures(page, 1).front().isEmpty());

        enter_text(page, sections_edit, "10000");
        QCOMPARE(f.policy.inputs.sections[crop_corn], 1);
        QVERIFY2(control_at<QLineEdit>(page, sections_edit).toolTip().contains("cannot be above 9999"),
                 qPrintable(control_at<QLineEdit>(page, sections_edit).toolTip()));
        enter_text(page, sections_edit, "9,999");
        QCOMPARE(f.policy.inputs.sections[crop_corn], 9999);
    }

    void spring_wheat_factor_column() {
        // North Dakota county 3 grows Spring Wheat; its rates kept below 1.
        reference_data data = fixtures::multi_state_fixture();
        fixtures::scale_tables(data, 38, 1.0f / 1000.0f);
        fixture_policy f(data);
        f.policy.inputs.state_fips = 38;
        f.policy.inputs.county_fips = 3;
        f.policy.refresh_county_values();
        fixtures::add_unit(f.policy, crop_spring_wheat, 100, 1.0, 45, 49, 0.1);
        fixtures::add_unit(f.policy, crop_spring_wheat, 50, 1.0, 40, 49, 0.1);
        property_page_crop_barley_spring_wheat page(f.policy, nullptr, crop_spring_wheat);
        show_active(page);
        page.load_inputs();

        for (std::size_t k = 0; k < 7; ++k) {
            auto& factor = control_at<QLineEdit>(page, fn_or_fo_factor_edit[k]);
            QCOMPARE(factor.isEnabled(), k < 2);
            QCOMPARE(factor.text(), k < 2 ? QString("1.00") : QString());
        }
        const QStringList before = unit_row_figures(page, 1);
        const QStringList second_before = unit_row_figures(page, 2);
        QVERIFY(before[1] != "0.00");

        enter_text(page, fn_or_fo_factor_edit[0], "0");
        QCOMPARE(f.policy.inputs.units(crop_spring_wheat).at(0)->fn_or_fo_factor, 0.0);
        QCOMPARE(unit_row_figures(page, 1), QStringList({before[0], "0.00", "0", "0", "0"}));
        QCOMPARE(unit_row_figures(page, 2), second_before);
    }

    void pages_share_their_columns_and_differ_in_the_factor() {
        fixture_policy f(fixtures::illinois_fixture());
        property_page_crop corn(f.policy, nullptr, crop_corn);
        property_page_crop_barley_spring_wheat barley(f.policy, nullptr, crop_barley);
        property_page_crop_winter_wheat winter_wheat(f.policy, nullptr, crop_winter_wheat);
        QCOMPARE(corn.caption(), QString("Corn"));
        QCOMPARE(barley.caption(), QString("Barley"));
        QCOMPARE(winter_wheat.caption(), QString("Winter Wheat"));
        QVERIFY(find_control<QLineEdit>(corn, fn_or_fo_factor_edit[0]) == nullptr);
        QVERIFY(find_control<QLineEdit>(corn, short_rate_factor_edit[0]) == nullptr);
        QVERIFY(find_control<QLineEdit>(barley, fn_or_fo_factor_edit[0]) != nullptr);
        QVERIFY(find_control<QLineEdit>(winter_wheat, short_rate_factor_edit[0]) != nullptr);
        QVERIFY(find_control<QLineEdit>(winter_wheat, short_rate_factor_edit[6]) != nullptr);
    }

    void copy_puts_the_crop_listing_on_the_clipboard() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::add_corn_example_units(f.policy);
        const std::string listing =
            crop_copy_text(f.policy.inputs, crop_corn, *f.policy.data, *f.policy.alerts);

        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        property_page_crop page(f.policy, nullptr, crop_corn);
        show_active(page);
        page.load_inputs();
        QTest::mouseClick(&control_at<QPushButton>(page, copy_button), Qt::LeftButton);

        QCOMPARE(clipboard.calls, 1);
        QCOMPARE(clipboard.content, listing);
        QVERIFY(clipboard.content.find("\r\n") != std::string::npos);
    }
};

QTEST_MAIN(sheet_crop_page_test)
#include "sheet_crop_page_test.moc"
