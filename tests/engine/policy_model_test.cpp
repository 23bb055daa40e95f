#include "fixtures.h"
#include "rating_helpers.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/alert_sink.h"
#include "model/farm_policy.h"
#include "rating/premium_rules.h"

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
    EXPECT_EQ(p.inputs.state_fips, 17);
    EXPECT_EQ(p.inputs.county_fips, 1);
    EXPECT_FALSE(p.inputs.harvest_guarantee_whole_farm);
    EXPECT_EQ(p.inputs.whole_farm_coverage_level, 65);
    EXPECT_EQ(p.inputs.pp_select_whole_farm, 0);
    const per_crop<double> price{{2.799999952316284, 6.599999904632568, 3.0, 1.0, 1.0, 1.0, 1.0}};
    const per_crop<double> volatility{{0.2, 0.18, 0.17, 0.1, 0.1, 0.1, 0.1}};
    for (const int c : all_crops()) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(p.inputs.crop_selected[c]);
        EXPECT_FALSE(p.inputs.harvest_guarantee[c]);
        EXPECT_EQ(p.inputs.unit_lists[c].count(), 0);
        EXPECT_EQ(p.inputs.sections[c], 1);
        EXPECT_EQ(p.inputs.coverage_level[c], 65);
        EXPECT_EQ(p.inputs.enterprise_coverage_level[c], 65);
        EXPECT_EQ(p.inputs.pp_select[c], 0);
        EXPECT_EQ(p.inputs.pp_select_enterprise[c], 0);
        EXPECT_EQ(p.inputs.price[c], price[c]);
        EXPECT_EQ(p.inputs.price_volatility[c], volatility[c]);
        EXPECT_EQ(p.inputs.pp_factor_plus5[c], 1.0199999809265137);
        EXPECT_EQ(p.inputs.pp_factor_plus10[c], 1.0499999523162842);
        for (double derived : {p.derived.aph_bar[c], p.derived.yldbar[c], p.derived.county_yield_max[c],
                               p.derived.sub[c], p.derived.aph_bar_sections[c], p.derived.liability_share[c],
                               p.derived.guarantee_65_per_acre[c], p.derived.enterprise_premium_per_acre[c],
                               p.derived.enterprise_premium[c], p.derived.enterprise_guarantee_per_acre[c]})
            EXPECT_EQ(derived, 0.0);
    }
    EXPECT_EQ(p.derived.whole_farm_sub, 0.0);
    EXPECT_EQ(p.derived.whole_farm_premium_per_acre, 0.0);
    EXPECT_EQ(p.derived.whole_farm_guarantee_per_acre, 0.0);
}

TEST(FarmPolicy, NewPolicyHasTheDefaultsAndItsCountyYields) {
    const farm_policy p(fixture());
    expect_defaults(p);
    EXPECT_EQ(p.derived.county_yield, (std::array<double, 7>{116.0, 37.0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.data, &fixture());
    EXPECT_EQ(p.alerts, &silent_alert_sink::instance());
}

TEST(FarmPolicy, WithoutADataSetItRatesOnTheBuiltInTables) {
    const farm_policy p;
    EXPECT_EQ(p.data, &builtin_reference_data());
    EXPECT_EQ(p.derived.county_yield, lookup_county_values(builtin_reference_data(), 17, 1).county_yield);
}

TEST(FarmPolicy, ResetDefaultsUndoesEveryChange) {
    farm_policy p(fixture());
    p.inputs.county_fips = 5;
    p.inputs.crop_selected[crop_canola] = false;
    p.inputs.harvest_guarantee[crop_corn] = true;
    p.inputs.harvest_guarantee_whole_farm = true;
    p.inputs.price[crop_corn] = 9.0;
    p.inputs.price_volatility[crop_winter_wheat] = 0.5;
    p.inputs.coverage_level[crop_spring_wheat] = 80;
    p.inputs.enterprise_coverage_level[crop_spring_wheat] = 80;
    p.inputs.whole_farm_coverage_level = 85;
    p.inputs.pp_factor_plus5[crop_soybeans] = 2.0;
    p.inputs.pp_select[crop_sunflower] = 2;
    p.inputs.pp_select_whole_farm = 1;
    p.inputs.sections[crop_barley] = 4;
    p.set_unit_count(crop_corn, 3);
    p.derived.aph_bar[crop_corn] = 0.1;
    p.derived.enterprise_premium[crop_winter_wheat] = 100.0;
    p.derived.whole_farm_sub = 3.0;
    p.derived.county_yield[crop_sunflower] = 12.0;

    p.reset_defaults();
    expect_defaults(p);
    EXPECT_EQ(p.derived.county_yield, (std::array<double, 7>{116.0, 37.0, 0, 0, 0, 0, 0}));
}

TEST(FarmPolicy, AlertsGoToTheSinkAndTheSilentSinkDropsThem) {
    farm_policy p(fixture());
    fixtures::recorded_alerts sink;
    p.alerts = &sink;
    p.alerts->alert("Error, invalid x index");
    EXPECT_EQ(sink.texts, std::vector<std::string>{"Error, invalid x index"});
    p.alerts = &silent_alert_sink::instance();
    p.alerts->alert("dropped");
    EXPECT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(p.alerts, &silent_alert_sink::instance());
}

TEST(FarmPolicy, UnitCountChangesAtTheTailAndKeepsValues) {
    farm_policy p(fixture());
    p.set_unit_count(crop_corn, 3);
    ASSERT_EQ(p.inputs.units(crop_corn).count(), 3);
    for (const insurance_unit& unit : p.inputs.units(crop_corn))
        expect_default_unit(unit);

    insurance_unit* first = p.inputs.units(crop_corn).at(0);
    first->aph_yield = 150.0;
    first->share = 0.5;
    p.set_unit_count(crop_corn, 1);
    ASSERT_EQ(p.inputs.units(crop_corn).count(), 1);
    EXPECT_EQ(p.inputs.units(crop_corn).at(0), first);
    EXPECT_EQ(first->aph_yield, 150.0);
    EXPECT_EQ(first->share, 0.5);

    // The first unit survives growing too.
    p.set_unit_count(crop_corn, 4);
    EXPECT_EQ(p.inputs.units(crop_corn).at(0), first);
    EXPECT_EQ(p.inputs.units(crop_corn).at(0)->aph_yield, 150.0);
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
        EXPECT_EQ(p.inputs.units(crop_barley).count(), c.expected) << c.start << " -> " << c.n;
    }

    // More than seven in the list (added by hand) drops back to seven.
    farm_policy p(fixture());
    for (int i = 0; i < 9; ++i)
        p.inputs.units(crop_corn).add();
    p.set_unit_count(crop_corn, 8);
    EXPECT_EQ(p.inputs.units(crop_corn).count(), 7);

    // Unknown crop numbers change nothing.
    p.set_unit_count(0, 3);
    p.set_unit_count(8, 3);
    for (int crop = 2; crop <= 7; ++crop)
        EXPECT_EQ(p.inputs.units(crop).count(), 0);
}

TEST(FarmPolicy, RefreshCountyValuesCarriesTheNewYieldsIntoEveryUnit) {
    farm_policy p(fixture());
    for (const int crop : all_crops())
        p.set_unit_count(crop, 2);
    p.inputs.units(crop_corn).at(1)->county_yield = 999.0; // typed on the page
    p.inputs.county_fips = 5;
    p.refresh_county_values();
    EXPECT_EQ(p.derived.county_yield, (std::array<double, 7>{120.5, 38.25, 0, 0, 0, 0, 0}));
    for (const int crop : all_crops())
        for (const insurance_unit& unit : p.inputs.units(crop))
            EXPECT_EQ(unit.county_yield, p.derived.county_yield[crop]) << crop;

    // A county the tables do not have gives no yields.
    p.inputs.county_fips = 77;
    p.refresh_county_values();
    EXPECT_EQ(p.derived.county_yield, (std::array<double, 7>{}));
}

TEST(FarmPolicy, CopyIsDeep) {
    farm_policy source(fixture());
    fixtures::recorded_alerts sink;
    source.alerts = &sink;
    source.inputs.county_fips = 5;
    source.inputs.crop_selected[crop_spring_wheat] = false;
    source.inputs.harvest_guarantee[crop_soybeans] = true;
    source.inputs.harvest_guarantee_whole_farm = true;
    source.inputs.price[crop_corn] = 3.1;
    source.inputs.coverage_level[crop_corn] = 75;
    source.inputs.enterprise_coverage_level[crop_soybeans] = 80;
    source.inputs.whole_farm_coverage_level = 70;
    source.inputs.pp_factor_plus10[crop_canola] = 1.2;
    source.inputs.pp_select_enterprise[crop_corn] = 2;
    source.inputs.pp_select_whole_farm = 1;
    source.inputs.sections[crop_corn] = 3;
    source.derived.aph_bar[crop_corn] = 0.07;
    source.derived.county_yield[crop_corn] = 130.0;
    source.derived.liability_share[crop_soybeans] = 0.25;
    source.derived.whole_farm_sub = 1.5;
    source.derived.whole_farm_premium_per_acre = 12.5;
    source.derived.enterprise_premium[crop_winter_wheat] = 640.0;
    source.set_unit_count(crop_corn, 2);
    source.inputs.units(crop_corn).at(0)->aph_yield = 140.0;
    source.inputs.units(crop_corn).at(1)->optional_unit = true;
    source.inputs.units(crop_corn).at(1)->fn_or_fo_factor = 0.9;

    const reference_data other_data;
    farm_policy copy(other_data);
    copy.set_unit_count(crop_soybeans, 3); // replaced by the source's empty list
    copy = source;

    EXPECT_EQ(copy.inputs.county_fips, 5);
    EXPECT_EQ(copy.inputs.crop_selected, source.inputs.crop_selected);
    EXPECT_EQ(copy.inputs.harvest_guarantee, source.inputs.harvest_guarantee);
    EXPECT_TRUE(copy.inputs.harvest_guarantee_whole_farm);
    EXPECT_EQ(copy.inputs.price, source.inputs.price);
    EXPECT_EQ(copy.inputs.coverage_level, source.inputs.coverage_level);
    EXPECT_EQ(copy.inputs.enterprise_coverage_level, source.inputs.enterprise_coverage_level);
    EXPECT_EQ(copy.inputs.whole_farm_coverage_level, 70);
    EXPECT_EQ(copy.inputs.pp_factor_plus10, source.inputs.pp_factor_plus10);
    EXPECT_EQ(copy.inputs.pp_select_enterprise, source.inputs.pp_select_enterprise);
    EXPECT_EQ(copy.inputs.pp_select_whole_farm, 1);
    EXPECT_EQ(copy.inputs.sections, source.inputs.sections);
    EXPECT_EQ(copy.derived.aph_bar, source.derived.aph_bar);
    EXPECT_EQ(copy.derived.county_yield, source.derived.county_yield);
    EXPECT_EQ(copy.derived.liability_share, source.derived.liability_share);
    EXPECT_EQ(copy.derived.whole_farm_sub, 1.5);
    EXPECT_EQ(copy.derived.whole_farm_premium_per_acre, 12.5);
    EXPECT_EQ(copy.derived.enterprise_premium, source.derived.enterprise_premium);
    EXPECT_EQ(copy.data, &fixture());
    EXPECT_EQ(copy.alerts, &sink);
    EXPECT_EQ(copy.inputs.units(crop_soybeans).count(), 0);

    ASSERT_EQ(copy.inputs.units(crop_corn).count(), 2);
    EXPECT_NE(copy.inputs.units(crop_corn).at(0), source.inputs.units(crop_corn).at(0));
    EXPECT_EQ(copy.inputs.units(crop_corn).at(0)->aph_yield, 140.0);
    EXPECT_TRUE(copy.inputs.units(crop_corn).at(1)->optional_unit);
    EXPECT_EQ(copy.inputs.units(crop_corn).at(1)->fn_or_fo_factor, 0.9);

    copy.inputs.units(crop_corn).at(0)->aph_yield = 1.0;
    copy.set_unit_count(crop_corn, 0);
    EXPECT_EQ(source.inputs.units(crop_corn).count(), 2);
    EXPECT_EQ(source.inputs.units(crop_corn).at(0)->aph_yield, 140.0);

    // Copying onto itself keeps the units.
    const farm_policy& same = source;
    source = same;
    EXPECT_EQ(source.inputs.units(crop_corn).count(), 2);
}

TEST(FarmPolicy, PpFactorFollowsTheSelection) {
    farm_policy p(fixture());
    p.inputs.pp_factor_plus5[crop_spring_wheat] = 1.07;
    p.inputs.pp_factor_plus10[crop_spring_wheat] = 1.13;
    const std::pair<int, double> cases[] = {{0, 1.0}, {1, 1.07}, {2, 1.13}, {5, 1.0}, {-1, 1.0}, {3, 1.0}};
    for (const auto& [selection, expected] : cases) {
        p.inputs.pp_select[crop_spring_wheat] = selection;
        p.inputs.pp_select_enterprise[crop_spring_wheat] = 0;
        EXPECT_EQ(pp_factor(p.inputs, crop_spring_wheat), expected) << selection;
        EXPECT_EQ(pp_factor_enterprise(p.inputs, crop_spring_wheat), 1.0) << selection;
        p.inputs.pp_select[crop_spring_wheat] = 0;
        p.inputs.pp_select_enterprise[crop_spring_wheat] = selection;
        EXPECT_EQ(pp_factor(p.inputs, crop_spring_wheat), 1.0) << selection;
        EXPECT_EQ(pp_factor_enterprise(p.inputs, crop_spring_wheat), expected) << selection;
    }
    EXPECT_EQ(pp_factor(p.inputs, 0), 1.0);
    EXPECT_EQ(pp_factor_enterprise(p.inputs, 8), 1.0);
}

TEST(FarmPolicy, WholeFarmPpFactorWeighsTheCropsOfTheWholeFarmUnit) {
    // Illinois offers corn and soybeans only; the other weights do not count.
    farm_policy p(fixture());
    p.inputs.pp_factor_plus5 = {{1.1, 1.2, 5.0, 5.0, 5.0, 5.0, 5.0}};
    p.inputs.pp_factor_plus10 = {{1.3, 1.4, 5.0, 5.0, 5.0, 5.0, 5.0}};
    const per_crop<double> weights{{100.0, 50.0, 1000.0, 1000.0, 1000.0, 1000.0, 1000.0}};
    const auto factor = [&p](const per_crop<double>& w) {
        return whole_farm_pp_factor(p.inputs, fixtures::crops_of(p).in_whole_farm, w);
    };

    p.inputs.pp_select_whole_farm = 0;
    EXPECT_EQ(factor(weights), 1.0);
    p.inputs.pp_select_whole_farm = 1;
    EXPECT_EQ(factor(weights), (1.1 * 100.0 + 1.2 * 50.0) / 150.0);
    p.inputs.pp_select_whole_farm = 2;
    EXPECT_EQ(factor(weights), (1.3 * 100.0 + 1.4 * 50.0) / 150.0);
    p.inputs.pp_select_whole_farm = 7;
    EXPECT_EQ(factor(weights), 1.0);

    // An unticked crop leaves the unit.
    p.inputs.pp_select_whole_farm = 1;
    p.inputs.crop_selected[crop_soybeans] = false;
    EXPECT_EQ(factor(weights), 1.1 * 100.0 / 100.0);

    // No crop, or no weight: 1.0 rather than a division by zero.
    p.inputs.crop_selected[crop_corn] = false;
    EXPECT_EQ(factor(weights), 1.0);
    p.inputs.crop_selected.fill(true);
    EXPECT_EQ(factor({{0, 0, 9, 9, 9, 9, 9}}), 1.0);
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
