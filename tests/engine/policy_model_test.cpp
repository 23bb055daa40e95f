#include "fixtures.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/alert_sink.h"
#include "model/farm_policy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const reference_data& fixture() {
    static const reference_data data = fixtures::illinois_adams_and_bond_fixture();
    return data;
}

void expect_default_unit(const insurance_unit& unit) {
    EXPECT_FALSE(unit.optional_unit);
    EXPECT_EQ(unit.aph_yield, 0.0);
    EXPECT_EQ(unit.acres, 0.0);
    EXPECT_EQ(unit.share, 0.0);
    EXPECT_EQ(unit.aph_rate, 0.0);
    EXPECT_EQ(unit.written_agreement_rate, 0.0);
    EXPECT_EQ(unit.short_rate_factor, 1.0);
    EXPECT_EQ(unit.fn_or_fo_factor, 1.0);
}

void expect_defaults(const farm_policy& p) {
    EXPECT_EQ(p.state_fips, 17);
    EXPECT_EQ(p.county_fips, 1);
    EXPECT_FALSE(p.harvest_guarantee_whole_farm);
    EXPECT_EQ(p.whole_farm_coverage_level, 65);
    EXPECT_EQ(p.pp_select_whole_farm, 0);
    const per_crop<double> price{{2.799999952316284, 6.599999904632568, 3.0, 1.0, 1.0, 1.0, 1.0}};
    const per_crop<double> volatility{{0.2, 0.18, 0.17, 0.1, 0.1, 0.1, 0.1}};
    for (const int c : all_crops()) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(p.crop_selected[c]);
        EXPECT_FALSE(p.harvest_guarantee[c]);
        EXPECT_EQ(p.unit_lists[c].count(), 0);
        EXPECT_EQ(p.sections[c], 1);
        EXPECT_EQ(p.coverage_level[c], 65);
        EXPECT_EQ(p.enterprise_coverage_level[c], 65);
        EXPECT_EQ(p.pp_select[c], 0);
        EXPECT_EQ(p.pp_select_enterprise[c], 0);
        EXPECT_EQ(p.price[c], price[c]);
        EXPECT_EQ(p.price_volatility[c], volatility[c]);
        EXPECT_EQ(p.pp_factor_plus5[c], 1.0199999809265137);
        EXPECT_EQ(p.pp_factor_plus10[c], 1.0499999523162842);
        for (double derived :
             {p.aph_bar[c], p.yldbar[c], p.county_yield_max[c], p.sub[c], p.aph_bar_sections[c],
              p.liability_share[c], p.guarantee_65_per_acre[c], p.enterprise_premium_per_acre[c],
              p.enterprise_premium[c], p.enterprise_guarantee_per_acre[c]})
            EXPECT_EQ(derived, 0.0);
    }
    EXPECT_EQ(p.whole_farm_sub, 0.0);
    EXPECT_EQ(p.whole_farm_premium_per_acre, 0.0);
    EXPECT_EQ(p.whole_farm_guarantee_per_acre, 0.0);
}

TEST(FarmPolicy, NewPolicyHasTheDefaultsAndItsCountyYields) {
    const farm_policy p(fixture());
    expect_defaults(p);
    EXPECT_EQ(p.county_yield, (std::array<double, 7>{116.0, 37.0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(&p.data(), &fixture());
    EXPECT_EQ(&p.alerts(), &silent_alert_sink::instance());
}

TEST(FarmPolicy, WithoutADataSetItRatesOnTheBuiltInTables) {
    const farm_policy p;
    EXPECT_EQ(&p.data(), &builtin_reference_data());
    EXPECT_EQ(p.county_yield, lookup_county_values(builtin_reference_data(), 17, 1).county_yield);
}

TEST(FarmPolicy, ResetDefaultsUndoesEveryChange) {
    farm_policy p(fixture());
    p.county_fips = 5;
    p.crop_selected[crop_canola] = false;
    p.harvest_guarantee[crop_corn] = true;
    p.harvest_guarantee_whole_farm = true;
    p.price[crop_corn] = 9.0;
    p.price_volatility[crop_winter_wheat] = 0.5;
    p.coverage_level[crop_spring_wheat] = 80;
    p.enterprise_coverage_level[crop_spring_wheat] = 80;
    p.whole_farm_coverage_level = 85;
    p.pp_factor_plus5[crop_soybeans] = 2.0;
    p.pp_select[crop_sunflower] = 2;
    p.pp_select_whole_farm = 1;
    p.sections[crop_barley] = 4;
    p.set_unit_count(crop_corn, 3);
    p.aph_bar[crop_corn] = 0.1;
    p.enterprise_premium[crop_winter_wheat] = 100.0;
    p.whole_farm_sub = 3.0;
    p.county_yield[crop_sunflower] = 12.0;

    p.reset_defaults();
    expect_defaults(p);
    EXPECT_EQ(p.county_yield, (std::array<double, 7>{116.0, 37.0, 0, 0, 0, 0, 0}));
}

TEST(FarmPolicy, AlertsGoToTheSinkAndANullSinkSilencesThem) {
    farm_policy p(fixture());
    fixtures::recorded_alerts sink;
    p.set_alert_sink(&sink);
    p.alert("Error, invalid x index");
    EXPECT_EQ(sink.texts, std::vector<std::string>{"Error, invalid x index"});
    p.set_alert_sink(nullptr);
    p.alert("dropped");
    EXPECT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(&p.alerts(), &silent_alert_sink::instance());
}

TEST(FarmPolicy, UnitCountChangesAtTheTailAndKeepsValues) {
    farm_policy p(fixture());
    p.set_unit_count(crop_corn, 3);
    ASSERT_EQ(p.units(crop_corn).count(), 3);
    for (const insurance_unit& unit : p.units(crop_corn))
        expect_default_unit(unit);

    insurance_unit* first = p.units(crop_corn).at(0);
    first->aph_yield = 150.0;
    first->share = 0.5;
    p.set_unit_count(crop_corn, 1);
    ASSERT_EQ(p.units(crop_corn).count(), 1);
    EXPECT_EQ(p.units(crop_corn).at(0), first);
    EXPECT_EQ(first->aph_yield, 150.0);
    EXPECT_EQ(first->share, 0.5);

    // The first unit survives growing too.
    p.set_unit_count(crop_corn, 4);
    EXPECT_EQ(p.units(crop_corn).at(0), first);
    EXPECT_EQ(p.units(crop_corn).at(0)->aph_yield, 150.0);
}

TEST(FarmPolicy, UnitCountIsCappedAtSevenAndFloorsAtNone) {
    struct count_case {
        int start;
        int n;
        int expected;
    };
    const count_case cases[] = {
        {0, 0, 0}, {3, 0, 0}, {3, -2, 0}, {0, -2, 0}, {0, 7, 7}, {2, 9, 7}, {0, 2000000000, 7}, {5, 2, 2},
    };
    for (const auto& c : cases) {
        farm_policy p(fixture());
        p.set_unit_count(crop_barley, c.start);
        p.set_unit_count(crop_barley, c.n);
        EXPECT_EQ(p.units(crop_barley).count(), c.expected) << c.start << " -> " << c.n;
    }

    // More than seven in the list (added by hand) drops back to seven.
    farm_policy p(fixture());
    for (int i = 0; i < 9; ++i)
        p.units(crop_corn).add();
    p.set_unit_count(crop_corn, 8);
    EXPECT_EQ(p.units(crop_corn).count(), 7);

    // Unknown crop numbers change nothing.
    p.set_unit_count(0, 3);
    p.set_unit_count(8, 3);
    for (int crop = 2; crop <= 7; ++crop)
        EXPECT_EQ(p.units(crop).count(), 0);
}

TEST(FarmPolicy, RefreshCountyValuesCarriesTheNewYieldsIntoEveryUnit) {
    farm_policy p(fixture());
    for (const int crop : all_crops())
        p.set_unit_count(crop, 2);
    p.units(crop_corn).at(1)->county_yield = 999.0; // typed on the page
    p.county_fips = 5;
    p.refresh_county_values();
    EXPECT_EQ(p.county_yield, (std::array<double, 7>{120.5, 38.25, 0, 0, 0, 0, 0}));
    for (const int crop : all_crops())
        for (const insurance_unit& unit : p.units(crop))
            EXPECT_EQ(unit.county_yield, p.county_yield[crop]) << crop;

    // A county the tables do not have gives no yields.
    p.county_fips = 77;
    p.refresh_county_values();
    EXPECT_EQ(p.county_yield, (std::array<double, 7>{}));
}

TEST(FarmPolicy, CopyFromIsDeep) {
    farm_policy source(fixture());
    fixtures::recorded_alerts sink;
    source.set_alert_sink(&sink);
    source.county_fips = 5;
    source.crop_selected[crop_spring_wheat] = false;
    source.harvest_guarantee[crop_soybeans] = true;
    source.harvest_guarantee_whole_farm = true;
    source.price[crop_corn] = 3.1;
    source.coverage_level[crop_corn] = 75;
    source.enterprise_coverage_level[crop_soybeans] = 80;
    source.whole_farm_coverage_level = 70;
    source.pp_factor_plus10[crop_canola] = 1.2;
    source.pp_select_enterprise[crop_corn] = 2;
    source.pp_select_whole_farm = 1;
    source.sections[crop_corn] = 3;
    source.aph_bar[crop_corn] = 0.07;
    source.county_yield[crop_corn] = 130.0;
    source.liability_share[crop_soybeans] = 0.25;
    source.whole_farm_sub = 1.5;
    source.whole_farm_premium_per_acre = 12.5;
    source.enterprise_premium[crop_winter_wheat] = 640.0;
    source.set_unit_count(crop_corn, 2);
    source.units(crop_corn).at(0)->aph_yield = 140.0;
    source.units(crop_corn).at(1)->optional_unit = true;
    source.units(crop_corn).at(1)->fn_or_fo_factor = 0.9;

    const reference_data other_data;
    farm_policy copy(other_data);
    copy.set_unit_count(crop_soybeans, 3); // replaced by the source's empty list
    copy.copy_from(source);

    EXPECT_EQ(copy.county_fips, 5);
    EXPECT_EQ(copy.crop_selected, source.crop_selected);
    EXPECT_EQ(copy.harvest_guarantee, source.harvest_guarantee);
    EXPECT_TRUE(copy.harvest_guarantee_whole_farm);
    EXPECT_EQ(copy.price, source.price);
    EXPECT_EQ(copy.coverage_level, source.coverage_level);
    EXPECT_EQ(copy.enterprise_coverage_level, source.enterprise_coverage_level);
    EXPECT_EQ(copy.whole_farm_coverage_level, 70);
    EXPECT_EQ(copy.pp_factor_plus10, source.pp_factor_plus10);
    EXPECT_EQ(copy.pp_select_enterprise, source.pp_select_enterprise);
    EXPECT_EQ(copy.pp_select_whole_farm, 1);
    EXPECT_EQ(copy.sections, source.sections);
    EXPECT_EQ(copy.aph_bar, source.aph_bar);
    EXPECT_EQ(copy.county_yield, source.county_yield);
    EXPECT_EQ(copy.liability_share, source.liability_share);
    EXPECT_EQ(copy.whole_farm_sub, 1.5);
    EXPECT_EQ(copy.whole_farm_premium_per_acre, 12.5);
    EXPECT_EQ(copy.enterprise_premium, source.enterprise_premium);
    EXPECT_EQ(&copy.data(), &fixture());
    EXPECT_EQ(&copy.alerts(), &sink);
    EXPECT_EQ(copy.units(crop_soybeans).count(), 0);

    ASSERT_EQ(copy.units(crop_corn).count(), 2);
    EXPECT_NE(copy.units(crop_corn).at(0), source.units(crop_corn).at(0));
    EXPECT_EQ(copy.units(crop_corn).at(0)->aph_yield, 140.0);
    EXPECT_TRUE(copy.units(crop_corn).at(1)->optional_unit);
    EXPECT_EQ(copy.units(crop_corn).at(1)->fn_or_fo_factor, 0.9);

    copy.units(crop_corn).at(0)->aph_yield = 1.0;
    copy.set_unit_count(crop_corn, 0);
    EXPECT_EQ(source.units(crop_corn).count(), 2);
    EXPECT_EQ(source.units(crop_corn).at(0)->aph_yield, 140.0);

    // Copying onto itself keeps the units.
    source.copy_from(source);
    EXPECT_EQ(source.units(crop_corn).count(), 2);
}

TEST(FarmPolicy, PpFactorFollowsTheSelection) {
    farm_policy p(fixture());
    p.pp_factor_plus5[crop_spring_wheat] = 1.07;
    p.pp_factor_plus10[crop_spring_wheat] = 1.13;
    const std::pair<int, double> cases[] = {{0, 1.0}, {1, 1.07}, {2, 1.13}, {5, 1.0}, {-1, 1.0}, {3, 1.0}};
    for (const auto& [selection, expected] : cases) {
        p.pp_select[crop_spring_wheat] = selection;
        p.pp_select_enterprise[crop_spring_wheat] = 0;
        EXPECT_EQ(p.pp_factor(crop_spring_wheat), expected) << selection;
        EXPECT_EQ(p.pp_factor_enterprise(crop_spring_wheat), 1.0) << selection;
        p.pp_select[crop_spring_wheat] = 0;
        p.pp_select_enterprise[crop_spring_wheat] = selection;
        EXPECT_EQ(p.pp_factor(crop_spring_wheat), 1.0) << selection;
        EXPECT_EQ(p.pp_factor_enterprise(crop_spring_wheat), expected) << selection;
    }
    EXPECT_EQ(p.pp_factor(0), 1.0);
    EXPECT_EQ(p.pp_factor_enterprise(8), 1.0);
}

TEST(FarmPolicy, WholeFarmPpFactorWeighsTheCropsOfTheWholeFarmUnit) {
    // Illinois offers corn and soybeans only; the other weights do not count.
    farm_policy p(fixture());
    p.pp_factor_plus5 = {{1.1, 1.2, 5.0, 5.0, 5.0, 5.0, 5.0}};
    p.pp_factor_plus10 = {{1.3, 1.4, 5.0, 5.0, 5.0, 5.0, 5.0}};
    const per_crop<double> weights{{100.0, 50.0, 1000.0, 1000.0, 1000.0, 1000.0, 1000.0}};

    p.pp_select_whole_farm = 0;
    EXPECT_EQ(p.whole_farm_pp_factor(weights), 1.0);
    p.pp_select_whole_farm = 1;
    EXPECT_EQ(p.whole_farm_pp_factor(weights), (1.1 * 100.0 + 1.2 * 50.0) / 150.0);
    p.pp_select_whole_farm = 2;
    EXPECT_EQ(p.whole_farm_pp_factor(weights), (1.3 * 100.0 + 1.4 * 50.0) / 150.0);
    p.pp_select_whole_farm = 7;
    EXPECT_EQ(p.whole_farm_pp_factor(weights), 1.0);

    // An unticked crop leaves the unit.
    p.pp_select_whole_farm = 1;
    p.crop_selected[crop_soybeans] = false;
    EXPECT_EQ(p.whole_farm_pp_factor(weights), 1.1 * 100.0 / 100.0);

    // No crop, or no weight: 1.0 rather than a division by zero.
    p.crop_selected[crop_corn] = false;
    EXPECT_EQ(p.whole_farm_pp_factor(weights), 1.0);
    p.crop_selected.fill(true);
    EXPECT_EQ(p.whole_farm_pp_factor({{0, 0, 9, 9, 9, 9, 9}}), 1.0);
}

TEST(InsuranceUnit, CopyValuesTakesTheNineFields) {
    insurance_unit source;
    source.optional_unit = true;
    source.aph_yield = 1.5;
    source.acres = 2.5;
    source.share = 0.75;
    source.county_yield = 3.5;
    source.aph_rate = 0.05;
    source.written_agreement_rate = 0.06;
    source.short_rate_factor = 0.8;
    source.fn_or_fo_factor = 0.9;
    insurance_unit target;
    target.copy_values(source);
    EXPECT_TRUE(target.optional_unit);
    EXPECT_EQ(target.aph_yield, 1.5);
    EXPECT_EQ(target.acres, 2.5);
    EXPECT_EQ(target.share, 0.75);
    EXPECT_EQ(target.county_yield, 3.5);
    EXPECT_EQ(target.aph_rate, 0.05);
    EXPECT_EQ(target.written_agreement_rate, 0.06);
    EXPECT_EQ(target.short_rate_factor, 0.8);
    EXPECT_EQ(target.fn_or_fo_factor, 0.9);
}

TEST(InsuranceUnit, BaseRatePrefersAPositiveWrittenAgreement) {
    const std::pair<double, double> cases[] = {{0.0, 0.05}, {-0.02, 0.05}, {0.07, 0.07}};
    for (const auto& [written, expected] : cases) {
        insurance_unit unit;
        unit.aph_rate = 0.05;
        unit.written_agreement_rate = written;
        EXPECT_EQ(unit.base_rate(), expected) << written;
    }
}

TEST(InsuranceUnit, OptionalLoadOnlyForOptionalUnitsOfKnownCrops) {
    struct load_case {
        bool optional;
        int crop;
        double expected;
    };
    const load_case cases[] = {
        {true, 1, 100.0 * 1.1}, {true, 7, 100.0 * 1.1}, {true, 0, 100.0},
        {true, 8, 100.0},       {false, 1, 100.0},      {false, 4, 100.0},
    };
    for (const auto& c : cases) {
        insurance_unit unit;
        unit.optional_unit = c.optional;
        double amount = 100.0;
        unit.apply_optional_load(c.crop, amount);
        EXPECT_EQ(amount, c.expected) << c.optional << " crop " << c.crop;
    }
}

} // namespace
