/*
 * Tests the whole-farm premium: per-crop enterprise premiums and subsidies, the arg bounds, the
 * regression rate from the whole-farm table, the minimum-rate rule and the whole-farm total and
 * subsidy. rate_whole_farm_unit_of writes guarantees and per-acre premiums into policy.derived and
 * returns the remaining figures. The staged path runs frame_of, then enterprise_premiums_of, then
 * a fresh record with rated units, then arg_and_subsidies_of, limited_rate_of and
 * whole_farm_premium_of. Each stage uses only what it is handed. Constant tables pin rates so the
 * minimum-rate, prevented-planting, factor and zero-acre rules can be traced by hand.
 */
#include "fixtures.h"
#include "rating_helpers.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/rate.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_premium.h"
#include "rating/whole_farm_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace fixtures;

// A table whose every column holds only a constant term: each rate is that constant.
coefficient_table constant_table(int rows, int columns, float constant) {
    // Row 0 is the only nonzero row in every column; the column argument is ignored.
    return make_table(rows, columns, [constant](int row, int) { return row == 0 ? constant : 0.0f; });
}

class WholeFarmPremium : public ::testing::Test {
protected:
    WholeFarmPremium() : data(illinois_fixture()), policy(data) {
        // The alert sink is attached before the example loads, so alerts raised during loading
        // count toward the empty-alerts checks.
        policy.alerts = &alerts;
        load_whole_farm_example(policy);
    }
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
};

TEST_F(WholeFarmPremium, IllinoisWorkedExample) {
    const whole_farm_results results = rate_whole_farm_unit_of(policy);

    // Guarantees are stored as widened float products, hence the long expected doubles.
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_corn], 225.6799961566925);
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_soybeans], 171.59999752044678);
    EXPECT_EQ(policy.derived.enterprise_premium[crop_corn], 1160);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_corn], 9.28);
    EXPECT_EQ(results.enterprise_subsidy[crop_corn], 685); // 548 + 137
    EXPECT_EQ(results.enterprise_producer_premium[crop_corn], 475);
    EXPECT_EQ(policy.derived.enterprise_premium[crop_soybeans], 784);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_soybeans], 9.8);
    EXPECT_EQ(results.enterprise_subsidy[crop_soybeans], 463);
    EXPECT_EQ(results.enterprise_producer_premium[crop_soybeans], 321);
    EXPECT_EQ(results.mean_aph_yield[crop_corn], 124);
    EXPECT_EQ(results.mean_aph_yield[crop_soybeans], 40);

    // The arg bounds feed the whole-farm rating and are checked before the rate that depends on
    // them.
    EXPECT_EQ(results.arg_minimum, 204.58);
    EXPECT_EQ(results.arg_maximum, 267.52195439338675);

    EXPECT_EQ(results.premium_rate, 0.0439);
    EXPECT_FALSE(results.rate_limited);
    EXPECT_EQ(results.total_premium, 1983); // 967 + 242 + 774
    EXPECT_EQ(results.subsidy, 1171);       // 571 + 143 + 457
    EXPECT_EQ(results.producer_premium, 812);
    EXPECT_EQ(policy.derived.whole_farm_premium_per_acre, 9.67);
    EXPECT_TRUE(alerts.texts.empty());

    // Each crop's own whole-farm rate is rated separately and is distinct from the combined
    // 0.0439.
    EXPECT_EQ(rate_whole_farm_crop(policy.inputs, crop_corn, data).rate, 0.0515);
    EXPECT_EQ(rate_whole_farm_crop(policy.inputs, crop_soybeans, data).rate, 0.0678);
}

// The stages run on their own give the worked figures, and the premium stage
// prices the rate it is handed, carrying the enterprise premiums into the record.
TEST_F(WholeFarmPremium, StagesRunOnWhatTheyAreHanded) {
    const rating_frame frame = frame_of(policy.inputs, data, alerts);
    const enterprise_premiums enterprise = enterprise_premiums_of(frame);
    // The record starts fresh from the frame and gains the rated crops' units, supplying the
    // yldbar that the arg stage reads.
    const policy_derived record = with_rated_crops_units(policy, fresh_record(frame));
    EXPECT_EQ(arg_and_subsidies_of(frame, record.yldbar, enterprise).arg_minimum, 204.58);
    const limited_rate limited = limited_rate_of(frame, record, enterprise);
    EXPECT_EQ(limited.rate, 0.0439);
    EXPECT_FALSE(limited.limited);
    EXPECT_EQ(whole_farm_premium_of(frame, limited.derived, limited.rate, enterprise).total, 1983);

    // Pricing at rate 0 zeroes the total and per-acre premium but keeps the enterprise premiums
    // and guarantee. The premium stage only prices the rate it is handed.
    const whole_farm_premium unpriced = whole_farm_premium_of(frame, limited.derived, 0.0, enterprise);
    EXPECT_EQ(unpriced.total, 0);
    EXPECT_EQ(unpriced.derived.whole_farm_premium_per_acre, 0);
    EXPECT_EQ(unpriced.derived.enterprise_premium[crop_corn], 1160);
    EXPECT_EQ(unpriced.derived.whole_farm_guarantee_per_acre, limited.derived.whole_farm_guarantee_per_acre);
}

TEST_F(WholeFarmPremium, CropsNotRatedHaveZeroFigures) {
    add_unit(policy, crop_barley, 100, 1.0, 60, 50, 0.05); // Illinois offers no Barley
    // Presetting 99 shows that a crop Illinois does not rate is overwritten with 0, not left
    // stale. The total premium stays at the worked 1983.
    policy.derived.enterprise_premium[crop_barley] = 99;
    const whole_farm_results results = rate_whole_farm_unit_of(policy);
    EXPECT_EQ(policy.derived.enterprise_premium[crop_barley], 0);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_barley], 0);
    EXPECT_EQ(results.enterprise_subsidy[crop_barley], 0);
    EXPECT_EQ(results.enterprise_producer_premium[crop_barley], 0);
    EXPECT_EQ(results.mean_aph_yield[crop_barley], 0);
    EXPECT_EQ(results.total_premium, 1983);
}

// The minimum-rate rule is seen through whole-farm tables of one constant:
// the regression rate is that constant.
TEST_F(WholeFarmPremium, MinimumRateFromTheCropsRoundedProducts) {
    set_whole_farm_table(data, 17,
                         constant_table(330, 2, 0.02f)); // S = 5 + 1 + 5 = 11, T = 205: minimum 0.0268
    whole_farm_results results = rate_whole_farm_unit_of(policy);
    // The regression rate 0.02 is below the minimum, so it is raised and flagged.
    EXPECT_TRUE(results.rate_limited);
    EXPECT_EQ(results.premium_rate, 0.0268);
    set_whole_farm_table(data, 17, constant_table(330, 2, 0.0268f));
    results = rate_whole_farm_unit_of(policy);
    // A regression exactly at the minimum is not flagged; only a rate below it is raised.
    EXPECT_FALSE(results.rate_limited);
    EXPECT_EQ(results.premium_rate, 0.0268);
}

TEST_F(WholeFarmPremium, EnterpriseCoverageSetsTheSubsidyShare) {
    policy.inputs.enterprise_coverage_level[crop_corn] = 75;
    policy.inputs.whole_farm_coverage_level = 85;
    const whole_farm_results results = rate_whole_farm_unit_of(policy);
    // Corn units of 100 and 50 x 0.5 acres at 16.30 per acre, 55% at coverage 75:
    // 1630 x 0.55 = 896.5 -> 897 and 407.5 -> 408 x 0.55 = 224.4 -> 224.
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_corn], 16.3);
    // The subsidy is 897 + 224 = 1121.
    EXPECT_EQ(results.enterprise_subsidy[crop_corn], 1121);
    // Whole farm at 85%: 267.52 x 0.0463 = 12.386 -> 12.39 per acre, 38% of each
    // unit's premium: 1239 -> 471, 309.75 -> 310 -> 118, 991.2 -> 991 -> 377.
    EXPECT_EQ(policy.derived.whole_farm_guarantee_per_acre, 267.52);
    EXPECT_EQ(results.premium_rate, 0.0463);
    // The whole-farm subsidy is 471 + 118 + 377 = 966.
    EXPECT_EQ(results.subsidy, 966);
}

struct minimum_case {
    float crop_rate;
    float rate; // the regression rate
    double expected_rate;
    bool limited;
};

// In both cases the minimum is half of S / T. A regression of 0.03 is raised to 0.035 in the first
// case and kept in the second, where the minimum is 0.025. The data is rebuilt per case because
// the tables are set into it.
TEST(WholeFarmMinimumRate, RaisesOnlyARateBelowTheCropsShare) {
    // Two crops whose own whole-farm rates are the constant of the table.
    const minimum_case cases[] = {
        {0.07f, 0.0300f, 0.0350, true},  // S / T = 0.07: minimum 0.035
        {0.05f, 0.0300f, 0.0300, false}, // S / T = 0.05: minimum 0.025
    };
    for (const auto& c : cases) {
        reference_data data = illinois_fixture();
        set_single_crop_table(data, 17, constant_table(15, 4, c.crop_rate));
        set_whole_farm_table(data, 17, constant_table(330, 2, c.rate));
        farm_policy policy(data);
        add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
        add_unit(policy, crop_soybeans, 100, 1.0, 40, 38, 0.06);
        const whole_farm_results results = rate_whole_farm_unit_of(policy);
        EXPECT_EQ(results.rate_limited, c.limited);
        EXPECT_EQ(results.premium_rate, c.expected_rate);
    }
}

TEST(WholeFarmMinimumRate, NoCropAcresMeansNoMinimum) {
    reference_data data = illinois_fixture();
    farm_policy policy(data);
    add_unit(policy, crop_corn, 0, 1.0, 120, 116, 0.05);
    // With no acres the minimum is 0, so a regression of 0 passes unflagged.
    set_whole_farm_table(data, 17, constant_table(330, 2, 0.0f));
    whole_farm_results results = rate_whole_farm_unit_of(policy);
    EXPECT_FALSE(results.rate_limited);
    EXPECT_EQ(results.premium_rate, 0.0);
    set_whole_farm_table(data, 17, constant_table(330, 2, -0.01f)); // below the minimum of 0
    results = rate_whole_farm_unit_of(policy);
    // A negative regression is raised to the minimum of 0 and flagged.
    EXPECT_TRUE(results.rate_limited);
    EXPECT_EQ(results.premium_rate, 0.0);
}

TEST(WholeFarmMinimumRate, SingleCropHasNoMinimum) {
    const reference_data data = illinois_fixture();
    farm_policy policy(data);
    policy.inputs.crop_selected[crop_soybeans] = false;
    add_corn_example_units(policy);
    // With only Corn selected, every whole-farm figure is zero and no minimum applies.
    const whole_farm_results results = rate_whole_farm_unit_of(policy);
    EXPECT_EQ(results.premium_rate, 0.0);
    EXPECT_FALSE(results.rate_limited);
    EXPECT_EQ(results.total_premium, 0.0);
    EXPECT_EQ(results.subsidy, 0.0);
    EXPECT_EQ(results.producer_premium, 0.0);
}

// North Dakota with constant rates: single-crop 0.05, whole-farm 0.04.
class NorthDakotaPremium : public ::testing::Test {
protected:
    NorthDakotaPremium() : data(make_data()), policy(data) {
        policy.alerts = &alerts;
        policy.inputs.state_fips = 38;
        policy.inputs.county_fips = 3;
        // County values are refreshed after state and county are set, so the units rate against
        // county 3 of North Dakota.
        policy.refresh_county_values();
    }
    // Static so it can run in the member initializer before data exists. North Dakota's tables
    // have 12 single-crop and 114 whole-farm columns.
    static reference_data make_data() {
        reference_data data;
        add_north_dakota(data);
        set_single_crop_table(data, 38, constant_table(15, 12, 0.05f));
        set_whole_farm_table(data, 38, constant_table(330, 114, 0.04f));
        return data;
    }
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
};

TEST_F(NorthDakotaPremium, FnOrFoFactorScalesUnitPremiumsButNotTheEnterpriseSubsidy) {
    add_unit(policy, crop_corn, 100, 1.0, 80, 74, 0.05);
    insurance_unit& wheat = add_unit(policy, crop_spring_wheat, 100, 1.0, 50, 49, 0.05);
    wheat.fn_or_fo_factor = 1.1;
    const whole_farm_results results = rate_whole_farm_unit_of(policy);

    // Spring Wheat: 0.05 x 97.50 = 4.875 -> 4.88 per acre, x 1.1 x 100 acres =
    // 536.8 -> 537; 5.37 per acre; subsidy 59%: 537 x 0.59 = 316.83 -> 317.
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_spring_wheat], 97.5);
    EXPECT_EQ(policy.derived.enterprise_premium[crop_spring_wheat], 537);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_spring_wheat], 5.37);
    EXPECT_EQ(results.enterprise_subsidy[crop_spring_wheat], 317);

    // Whole farm: 121.55 x 0.04 = 4.862 -> 4.86 per acre; Corn 486, Spring Wheat
    // 4.86 x 1.1 x 100 = 534.6 -> 535; subsidies 286.74 -> 287 and 315.65 -> 316.
    EXPECT_EQ(results.premium_rate, 0.04);
    EXPECT_EQ(policy.derived.whole_farm_guarantee_per_acre, 121.55);
    // The total premium is 486 + 535 = 1021.
    EXPECT_EQ(results.total_premium, 1021);
    // The subsidy is 287 + 316 = 603.
    EXPECT_EQ(results.subsidy, 603);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(NorthDakotaPremium, PreventedPlantingFactorsOfEnterpriseAndWholeFarm) {
    add_unit(policy, crop_corn, 100, 1.0, 80, 74, 0.05);
    add_unit(policy, crop_soybeans, 300, 1.0, 30, 26, 0.05);
    // The enterprise selection 2 is the plus-10 factor and the whole-farm selection 1 is plus 5,
    // as traced below.
    policy.inputs.pp_select_enterprise[crop_corn] = 2;
    policy.inputs.pp_select_whole_farm = 1;
    policy.inputs.pp_factor_plus5[crop_soybeans] = 1.2;
    const whole_farm_results results = rate_whole_farm_unit_of(policy);
    // Corn's enterprise unit at plus 10 (1.05f): 0.05 x 145.60 x 1.05 = 7.644 -> 7.64.
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_corn], 145.59999752044678);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_corn], 7.64);
    // Whole farm at plus 5: factor (1.02f x 100 + 1.2 x 300) / 400 = 1.1549999952,
    // x 132.92 x 0.04 = 6.1409 -> 6.14 per acre; 614 + 1842.
    EXPECT_EQ(policy.derived.whole_farm_guarantee_per_acre, 132.92);
    // The per-acre 6.14 applies to each unit's acres: 6.14 x 100 for Corn and 6.14 x 300 for
    // Soybeans.
    EXPECT_EQ(results.total_premium, 2456);
}

// No whole-farm table is set, and this three-crop set has no whole-farm column. The lookup raises
// exactly one alert for index -1, and the rate falls back to the minimum.
TEST(WholeFarmPremiumColorado, MissingColumnIsReplacedByTheMinimum) {
    reference_data data;
    add_colorado(data);
    set_single_crop_table(data, 8, constant_table(15, 8, 0.06f));
    farm_policy policy(data);
    recorded_alerts alerts;
    policy.alerts = &alerts;
    policy.inputs.state_fips = 8;
    policy.inputs.county_fips = 8001;
    add_unit(policy, crop_corn, 100, 1.0, 120, 100, 0.05);
    add_unit(policy, crop_soybeans, 100, 1.0, 40, 30, 0.05);
    add_unit(policy, crop_spring_wheat, 100, 1.0, 40, 35, 0.05);
    const whole_farm_results results = rate_whole_farm_unit_of(policy);
    EXPECT_EQ(alerts.texts, std::vector<std::string>{"Invalid b value index -1"});
    EXPECT_TRUE(results.rate_limited);
    EXPECT_EQ(results.premium_rate, 0.0285); // 0.06 x 0.475
    EXPECT_GT(results.total_premium, 0.0);
}

TEST(WholeFarmPremiumWinterWheat, HasEnterpriseFiguresButNoWholeFarmPart) {
    reference_data data;
    add_colorado(data);
    set_single_crop_table(data, 8, constant_table(15, 8, 0.06f));
    set_whole_farm_table(data, 8, constant_table(330, 2, 0.04f));
    farm_policy policy(data);
    policy.inputs.state_fips = 8;
    policy.inputs.county_fips = 8001;
    policy.inputs.crop_selected[crop_spring_wheat] = false; // Corn and Soybeans: column 0
    add_unit(policy, crop_corn, 100, 1.0, 120, 100, 0.05);
    add_unit(policy, crop_soybeans, 100, 1.0, 40, 30, 0.05);
    const whole_farm_results without = rate_whole_farm_unit_of(policy);

    insurance_unit& wheat = add_unit(policy, crop_winter_wheat, 100, 1.0, 50, 40, 0.05);
    wheat.short_rate_factor = 0.5;
    // Winter Wheat receives enterprise figures, including a subsidy.
    const whole_farm_results with = rate_whole_farm_unit_of(policy);
    // 0.06 x 32.50 = 1.95 per acre, short rate 0.5 x 100 acres: 97.5 -> 98.
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_winter_wheat], 32.5);
    EXPECT_EQ(policy.derived.enterprise_premium[crop_winter_wheat], 98);
    EXPECT_GT(with.enterprise_subsidy[crop_winter_wheat], 0.0);
    // The whole-farm totals, subsidy, arg minimum and rate are unchanged, so Winter Wheat takes no
    // part in the whole-farm rating.
    EXPECT_EQ(with.total_premium, without.total_premium);
    EXPECT_EQ(with.subsidy, without.subsidy);
    EXPECT_EQ(with.arg_minimum, without.arg_minimum);
    EXPECT_EQ(with.premium_rate, without.premium_rate);
}

TEST(WholeFarmPremiumZeroAcres, DivisionsByZeroGiveZero) {
    const reference_data data = illinois_fixture();
    farm_policy policy(data);
    // Corn has zero acres and Soybeans a zero second factor, so every per-acre and average
    // division meets a zero divisor.
    add_unit(policy, crop_corn, 0, 1.0, 120, 116, 0.05);
    add_unit(policy, crop_soybeans, 80, 0.0, 40, 38, 0.06);
    const whole_farm_results results = rate_whole_farm_unit_of(policy);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_corn], 0.0);
    EXPECT_EQ(policy.derived.enterprise_premium_per_acre[crop_soybeans], 0.0);
    EXPECT_EQ(results.arg_minimum, 0.0);
    EXPECT_EQ(results.arg_maximum, 0.0);
    EXPECT_EQ(policy.derived.whole_farm_premium_per_acre, 0.0);
    EXPECT_EQ(policy.derived.whole_farm_guarantee_per_acre, 0.0);
    EXPECT_EQ(results.mean_aph_yield[crop_corn], 0.0);
    EXPECT_EQ(results.total_premium, 0.0);
    // The rate must be a number, not NaN from 0 / 0.
    EXPECT_FALSE(std::isnan(results.premium_rate));
}

} // namespace
