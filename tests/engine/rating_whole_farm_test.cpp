/*
 * Checks the whole-farm rating path from several angles. It covers how a state, region,
 * combination code and harvest option pick a B-value column, and how the combination code comes
 * from the offered and ticked crops. It covers how B values are read from each state's table, how
 * per-crop figures become numbered X terms, and how rate_whole_farm_regression turns a record into
 * a rate and updated figures. The fixtures rebuild the rating frame from policy.inputs on every
 * call, so tests edit inputs or derived fields first and read results after. Alerts go to a
 * recorded list that most tests expect to stay empty.
 */
#include "fixtures.h"
#include "rating_helpers.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/columns.h"
#include "rating/rate.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_rate.h"
#include "rating/whole_farm_terms.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace {

using namespace fixtures;

// Clears every crop before ticking the listed ones, so an empty list leaves none ticked.
void tick_only(farm_policy& policy, std::initializer_list<int> crops) {
    policy.inputs.crop_selected.fill(false);
    for (int crop : crops)
        policy.inputs.crop_selected[crop] = true;
}

// One row of the column table; expected is the zero-based B-value column, or -1 where no column
// exists.
struct whole_farm_column_case {
    int state_fips;
    int code;
    region area;
    bool option;
    int expected;
};

// Codes are six decimal digits of 0 or 1, one per crop, and the option picks the column just after
// the plain one, as North Dakota's 11 gives 112 and 113. Minnesota's northern region sits 8
// columns after its southern one, and South Dakota's eastern 8 after its western. Single crops,
// code 0 and state 1 give -1.
TEST(WholeFarmColumn, RulesByState) {
    constexpr region none = region::none;
    constexpr region mn_north = region::minnesota_north;
    constexpr region mn_south = region::minnesota_south;
    constexpr region sd_east = region::south_dakota_east;
    constexpr region sd_west = region::south_dakota_west;
    const whole_farm_column_case cases[] = {
        {38, 111111, none, false, 0},     {38, 111110, none, false, 2},
        {38, 111101, none, false, 4},     {38, 111100, none, false, 6},
        {38, 111011, none, false, 8},     {38, 110000, none, false, 30},
        {38, 101000, none, false, 46},    {38, 11000, none, false, 76},
        {38, 101, none, false, 110},      {38, 11, none, false, 112},
        {38, 11, none, true, 113},        {38, 100000, none, false, -1},
        {38, 0, none, false, -1},         {38, 1, none, true, -1},
        {38, 120000, none, false, -1}, // not a combination code
        {17, 110000, none, false, 0},     {17, 110000, none, true, 1},
        {17, 111000, none, false, -1},    {18, 110000, none, false, 0},
        {8, 111000, none, false, -1},     {47, 110000, none, true, 1},
        {16, 1100, none, false, 0},       {16, 1001, none, false, 2},
        {16, 101, none, false, 4},        {16, 1101, none, true, 7},
        {16, 110000, none, false, -1},    {19, 111000, none, false, 0},
        {19, 110000, none, false, 2},     {19, 101000, none, false, 4},
        {19, 11000, none, true, 7},       {19, 100100, none, false, -1},
        {27, 111000, mn_south, false, 0}, {27, 111000, mn_north, false, 8},
        {27, 111000, mn_south, true, 1},  {27, 111000, mn_north, true, 9},
        {27, 11000, mn_north, false, 14}, {46, 110000, sd_west, false, 2},
        {46, 110000, sd_east, false, 10}, {46, 101000, sd_east, true, 13},
        {1, 110000, none, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole_farm_column(c.state_fips, c.area, c.code, c.option), c.expected)
            << "state " << c.state_fips << " code " << c.code << (c.option ? " with option" : "");
}

TEST(WholeFarmColumn, NorthDakotaGivesEachCombinationItsOwnPair) {
    std::vector<bool> used(114, false);
    int combinations = 0;
    // Each mask from 1 to 63 is written as decimal digits from its highest bit, so mask 3 becomes
    // code 11 and mask 48 becomes 110000.
    for (int bits = 1; bits < 64; ++bits) {
        int code = 0;
        for (int digit = 5; digit >= 0; --digit)
            code = code * 10 + ((bits >> digit) & 1);
        const int column = whole_farm_column(38, region::none, code, false);
        // Fewer than two set bits means one crop, which never has a whole-farm column.
        if (std::popcount(static_cast<unsigned>(bits)) < 2) {
            EXPECT_EQ(column, -1) << code;
            continue;
        }
        ++combinations;
        ASSERT_GE(column, 0);
        ASSERT_LT(column, 114);
        // Only even columns are used here, leaving odd ones for the option.
        EXPECT_EQ(column % 2, 0);
        EXPECT_FALSE(used[static_cast<std::size_t>(column)]) << code;
        used[static_cast<std::size_t>(column)] = true;
    }
    // Of 63 masks, six are single crops, leaving 57 combinations whose even columns fill 0..112.
    EXPECT_EQ(combinations, 57);
}

TEST(WholeFarmCombinationCode, CountsCropsOfferedTickedAndNotWinterWheat) {
    const reference_data data = multi_state_fixture();
    farm_policy policy(data);
    // The lambda recomputes from the current policy, so each edit shows in the next check.
    const auto code = [&policy] { return whole_farm_combination_code(crops_of(policy).in_whole_farm); };
    EXPECT_EQ(code(), 110000); // Illinois 1: Corn and Soybeans only
    tick_only(policy, {crop_soybeans, crop_winter_wheat});
    // Winter Wheat adds no digit, so only the Soybeans digit remains and the code drops to 10000.
    EXPECT_EQ(code(), 10000);

    policy.inputs.state_fips = 38;
    policy.inputs.county_fips = 3;
    policy.inputs.crop_selected.fill(true);
    EXPECT_EQ(code(), 111111);
    // With no Canola offered, its digit stays 0 even when every crop is ticked.
    policy.inputs.county_fips = 5; // no Canola
    EXPECT_EQ(code(), 111011);
    tick_only(policy, {crop_sunflower, crop_barley});
    EXPECT_EQ(code(), 11);
    // Code 11 without the option maps to column 112, as in RulesByState.
    EXPECT_EQ(whole_farm_b_value_column(frame_of(policy.inputs, data, *policy.alerts)), 112);

    policy.inputs.state_fips = 16;
    policy.inputs.county_fips = 16005;
    policy.inputs.crop_selected.fill(true);
    EXPECT_EQ(code(), 1101); // Corn is never offered in Idaho
}

TEST(WholeFarmBValue, ReadsTheStatesTableIncludingSharedOnes) {
    reference_data data = multi_state_fixture();
    // Kentucky's table is built here over 330 rows and 2 columns, and Tennessee is expected to
    // read the same values.
    set_whole_farm_table(data, 21, make_table(330, 2, test_coefficient));
    EXPECT_EQ(whole_farm_b_value(data, 17, 0, 0), static_cast<double>(0.043915946f));
    EXPECT_EQ(whole_farm_b_value(data, 18, 0, 1),
              static_cast<double>(0.062606877f)); // Indiana reads Illinois's table
    EXPECT_EQ(whole_farm_b_value(data, 47, 7, 1),
              static_cast<double>(test_coefficient(7, 1))); // Tennessee reads Kentucky's
    // The test tables hold column plus row / 1000 as floats, so the last cell reads 113.329.
    EXPECT_EQ(whole_farm_b_value(data, 38, 329, 113), static_cast<double>(113.329f));
    // Rows run 0..329 and North Dakota's columns 0..113, so one step past either bound gives 0.0,
    // not an alert.
    EXPECT_EQ(whole_farm_b_value(data, 38, 330, 0), 0.0); // outside the table
    EXPECT_EQ(whole_farm_b_value(data, 38, 0, 114), 0.0);
    EXPECT_EQ(whole_farm_b_value(data, 19, 0, 0), 0.0); // no table supplied
    EXPECT_EQ(whole_farm_b_value(data, 2, 0, 0), 0.0);
}

// Gives every crop c distinct figures, with volatility 0.2 + 0.01(c - 1), yldbar 100.04 + (c - 1),
// a county maximum of 90 and 75 percent coverage. This lets each expected X term be written as a
// product of them.
class WholeFarmTerms : public ::testing::Test {
protected:
    WholeFarmTerms() : policy(data) {
        policy.alerts = &alerts;
        for (const int c : whole_farm_crops()) {
            policy.derived.aph_bar_sections[c] = 0.01 * c; // r
            policy.derived.liability_share[c] = 0.1 * c;   // s
            policy.inputs.price_volatility[c] = 0.2 + 0.01 * (c - 1);
            policy.derived.yldbar[c] = 100.04 + (c - 1);
            policy.derived.county_yield_max[c] = 90.0;
        }
        policy.inputs.whole_farm_coverage_level = 75;
    }
    // X term `index` of the regression on the policy's record.
    double x(int index) {
        // The frame is rebuilt on each call, so later edits to policy are seen.
        const whole_farm_variables vars =
            whole_farm_variables_of(frame_of(policy.inputs, data, alerts), policy.derived);
        return whole_farm_terms(vars)[static_cast<std::size_t>(index)];
    }
    double r(int c) const { return policy.derived.aph_bar_sections[c]; }
    double s(int c) const { return policy.derived.liability_share[c]; }
    double v(int c) const { return policy.inputs.price_volatility[c]; }
    // Declared before policy, which is built from it, so it is initialised first.
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
};

TEST_F(WholeFarmTerms, IndexMapping) {
    const std::pair<int, double> cases[] = {
        {0, 1.0},
        {1, r(1)},
        {12, r(6) * r(6)},
        {13, r(1) * r(2)},
        {27, r(5) * r(6)},
        {28, 0.75},
        {29, 0.5625},
        {35, 0.75 * r(6)},
        {41, s(6)},
        {53, s(6) * s(6) * s(6)},
        {62, s(2) * r(3)},
        {125, s(6) * s(6) * r(6)},
        {131, s(6) * s(6) * 0.75},
        {137, s(6) * s(6) * s(6) * 0.75},
        {138, 100.0 / 90.0}, // yldbar rounded to 1 place
        {149, (105.0 / 90.0) * (105.0 / 90.0)},
        {150, s(1) / s(2)},
        {157, s(2) / s(5)},
        {179, (s(5) / s(6)) * (s(5) / s(6))},
        {185, v(6)},
        {227, v(6) * r(6)},
        {228, v(1) * v(1) * r(1)},
        {264, s(1) * v(1)},
        {293, s(5) * v(6)},
        {294, s(1) * s(1) * v(1)},
        {329, s(6) * s(6) * v(6)},
    };
    // Term 28 is coverage 75 as 0.75 and 29 its square. Term 138 divides crop 1's yldbar, 100.04
    // rounded to 100.0, by 90, and 149 squares crop 6's 105.0 over 90.
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(x(index), expected) << "X index " << index;
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmTerms, ShareTermsOfIndex264To293NeverInvolveTheSixthCrop) {
    // Zeroes every share from Corn up to, but not including, Barley.
    for (int c = crop_corn; c < crop_barley; ++c)
        policy.derived.liability_share[c] = 0.0;
    for (int i = 264; i <= 293; ++i)
        EXPECT_EQ(x(i), 0.0) << i;
    EXPECT_NE(x(324), 0.0); // s(6) x s(6) x v(1)
}

TEST_F(WholeFarmTerms, ZeroDivisorsGiveZeroRatios) {
    // A zero county maximum makes Soybeans' yield ratio 0, so its term 139 and its square 145 read
    // 0.
    policy.derived.county_yield_max[crop_soybeans] = 0.0;
    policy.derived.liability_share[crop_spring_wheat] = 0.0;
    // Zero, negative and NaN divisors each make the quotient 0.
    policy.derived.liability_share[crop_canola] = -0.1;
    policy.derived.liability_share[crop_sunflower] = std::numeric_limits<double>::quiet_NaN();
    const per_crop<double>& shares = policy.derived.liability_share;
    EXPECT_EQ(yield_ratio(policy.derived.yldbar[2], policy.derived.county_yield_max[2]), 0.0);
    EXPECT_EQ(x(145), 0.0); // Y(2) x Y(2)
    EXPECT_EQ(x(139), 0.0);
    EXPECT_EQ(share_quotient(shares, 1, 3), 0.0);
    EXPECT_EQ(share_quotient(shares, 1, 4), 0.0);
    EXPECT_EQ(share_quotient(shares, 1, 5), 0.0);
    EXPECT_EQ(x(167), 0.0);                       // q(1, 4) squared
    EXPECT_EQ(share_quotient(shares, 3, 1), 0.0); // a zero numerator is fine
    // 0.2 / 0.1 comes out exactly 2.0 here, and its square exactly 4.0.
    EXPECT_EQ(share_quotient(shares, 2, 1), 2.0);
    const double q21 = share_quotient(shares, 2, 1);
    EXPECT_EQ(q21 * q21, 4.0);
}

class WholeFarmRate : public ::testing::Test {
protected:
    // data is declared first, so it is filled before policy is built from it.
    WholeFarmRate() : data(multi_state_fixture()), policy(data) { policy.alerts = &alerts; }
    // The regression rated from `record`, as the whole-farm rating rates it.
    rated_value regression(const policy_derived& record) {
        return rate_whole_farm_regression(policy.inputs, record, data, alerts);
    }
    // ... from `record` with the rated crops' enterprise units built.
    rated_value regression_of_units(const policy_derived& record) {
        return regression(with_rated_crops_units(policy, record));
    }
    int combination_code() const { return whole_farm_combination_code(crops_of(policy).in_whole_farm); }
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
};

TEST_F(WholeFarmRate, IllinoisWorkedExample) {
    load_whole_farm_example(policy);
    const rated_value rated = regression_of_units(policy.derived);
    const policy_derived& d = rated.derived;
    EXPECT_EQ(rated.rate, 0.0439);
    EXPECT_EQ(d.aph_bar_sections[crop_corn], 0.0432);
    EXPECT_EQ(d.aph_bar_sections[crop_soybeans], 0.054);
    EXPECT_EQ(d.guarantee_65_per_acre[crop_corn], 225.68);
    EXPECT_EQ(d.guarantee_65_per_acre[crop_soybeans], 171.6);
    // 125 acres at 225.68 and 80 at 171.6 give 28210 + 13728 = 41938.
    EXPECT_EQ(125 * d.guarantee_65_per_acre[crop_corn] + 80 * d.guarantee_65_per_acre[crop_soybeans], 41938);
    EXPECT_EQ(d.whole_farm_guarantee_per_acre, 220.31);
    EXPECT_EQ(d.whole_farm_sub, 0.0);
    // Each share is its crop's part of that total: 28210 / 41938 = 0.67266 gives 0.6727, and 13728
    // / 41938 = 0.32734 gives 0.3273.
    EXPECT_EQ(d.liability_share[crop_corn], 0.6727);
    EXPECT_EQ(d.liability_share[crop_soybeans], 0.3273);
    EXPECT_EQ(yield_ratio(d.yldbar[1], d.county_yield_max[1]), 124.0 / 116.0);
    EXPECT_EQ(yield_ratio(d.yldbar[2], d.county_yield_max[2]), 40.0 / 38.0);
    EXPECT_EQ(share_quotient(d.liability_share, 1, 2), 0.6727 / 0.3273);
    EXPECT_EQ(share_quotient(d.liability_share, 2, 3), 0.0);
    EXPECT_TRUE(alerts.texts.empty());

    // The harvest option moves Illinois to column 1, whose row 0 value rounds to 0.0626.
    policy.inputs.harvest_guarantee_whole_farm = true;
    EXPECT_EQ(regression(d).rate, 0.0626);
}

TEST_F(WholeFarmRate, WinterWheatKeepsItsGuaranteeButStaysOut) {
    policy.inputs.state_fips = 8;
    policy.inputs.county_fips = 8001;
    tick_only(policy, {crop_corn, crop_soybeans});
    add_unit(policy, crop_corn, 100, 1.0, 120, 100, 0.05);
    add_unit(policy, crop_soybeans, 80, 1.0, 40, 30, 0.06);
    add_unit(policy, crop_winter_wheat, 60, 1.0, 50, 40, 0.07);
    const rated_value without = regression_of_units(policy.derived);

    policy.inputs.crop_selected[crop_winter_wheat] = true;
    const rated_value with = regression_of_units(without.derived);
    // Ticking Winter Wheat leaves code 110000, so shares, per-acre guarantee and rate match the
    // unticked run.
    EXPECT_EQ(combination_code(), 110000);
    EXPECT_EQ(with.derived.liability_share, without.derived.liability_share);
    EXPECT_EQ(with.derived.whole_farm_guarantee_per_acre, without.derived.whole_farm_guarantee_per_acre);
    EXPECT_EQ(with.derived.guarantee_65_per_acre[crop_winter_wheat], 32.5); // 1.0 x 50 x 0.65
    EXPECT_EQ(with.rate, without.rate);
    EXPECT_TRUE(alerts.texts.empty());
}

// Colorado's default ticks give 111000, which has no column, so the rate is 0.0 with an alert
// naming index -1.
TEST_F(WholeFarmRate, NoColumnForSeveralCropsAlertsOnce) {
    policy.inputs.state_fips = 8;
    policy.inputs.county_fips = 8001;
    EXPECT_EQ(combination_code(), 111000);
    EXPECT_EQ(regression(policy.derived).rate, 0.0);
    EXPECT_EQ(alerts.texts, std::vector<std::string>{"Invalid b value index -1"});
    regression(policy.derived);
    EXPECT_EQ(alerts.texts.size(), 2u); // every computation repeats it
}

// One ticked crop, or none, rates 0 without an alert, unlike a multi-crop code that lacks a
// column.
TEST_F(WholeFarmRate, SingleCropRatesZeroWithoutAlert) {
    tick_only(policy, {crop_corn});
    add_corn_example_units(policy);
    const rated_value corn_alone = regression_of_units(policy.derived);
    EXPECT_EQ(corn_alone.rate, 0.0);
    tick_only(policy, {});
    EXPECT_EQ(regression(corn_alone.derived).rate, 0.0);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmRate, RatedCropsWithoutAcresGiveZeroFigures) {
    add_unit(policy, crop_corn, 0, 1.0, 120, 116, 0.05); // soybeans has no unit at all
    policy_derived record = with_rated_crops_units(policy, policy.derived);
    // Nonzero shares and guarantees show that the rating overwrites them for rated crops.
    record.liability_share.fill(0.3);
    record.guarantee_65_per_acre.fill(7.0);
    const rated_value rated = regression(record);
    EXPECT_EQ(rated.rate, 0.0439); // only the constant term
    EXPECT_EQ(rated.derived.guarantee_65_per_acre[crop_corn], 0.0);
    EXPECT_EQ(rated.derived.guarantee_65_per_acre[crop_soybeans], 0.0);
    EXPECT_EQ(rated.derived.guarantee_65_per_acre[crop_winter_wheat], 7.0); // not rated: left as it was
    EXPECT_EQ(rated.derived.whole_farm_guarantee_per_acre, 0.0);
    EXPECT_EQ(rated.derived.whole_farm_sub, 0.0);
    for (double share : rated.derived.liability_share)
        EXPECT_EQ(share, 0.0);
}

TEST_F(WholeFarmRate, RegionAndCombinationChooseTheColumn) {
    // The test tables hold column + row / 1000, so the sum names its column.
    // Without units r, s and y are 0 and only five kinds of X term remain: 1,
    // K = 0.65, K^2 = 0.4225, V and V^2 (V = 0.2, 0.18, 0.17, 0.1, 0.1, 0.1).
    // Their weights add to 1 + 0.65 + 0.4225 + 0.85 + 0.1313 = 3.0538, and their
    // rows give 0.65 x 0.028 + 0.4225 x 0.029 + sum V x (0.180 + c / 1000)
    // + sum V^2 x (0.186 + c / 1000) = 0.2098045, so the rate is
    // 3.0538 x column + 0.2098045 rounded to 4 places (column 8: 24.6402).
    struct region_case {
        int state_fips;
        int county_fips;
        std::initializer_list<int> crops;
        bool option;
        int column;
        double rate;
    };
    const region_case cases[] = {
        {27, 11, {crop_corn, crop_soybeans, crop_spring_wheat}, false, 0, 0.2098}, // southern
        {27, 5, {crop_corn, crop_soybeans, crop_spring_wheat}, false, 8, 24.6402}, // northern
        {27, 11, {crop_corn, crop_soybeans, crop_spring_wheat}, true, 1, 3.2636},
        {27, 5, {crop_corn, crop_soybeans, crop_spring_wheat}, true, 9, 27.694},
        {46, 9, {crop_corn, crop_soybeans}, false, 10, 30.7478},   // eastern
        {46, 7, {crop_corn, crop_spring_wheat}, false, 4, 12.425}, // western
        {38, 3, {1, 2, 3, 4, 5, 6}, false, 0, 0.2098},
        {38, 3, {crop_canola, crop_barley}, false, 110, 336.1278},
        {38, 3, {crop_sunflower, crop_barley}, true, 113, 345.2892},
        {16, 16005, {crop_spring_wheat, crop_canola}, false, 0, 0.2098},
    };
    // Each case is rated from the record the one before left.
    policy_derived record = policy.derived;
    // Column 110 gives 3.0538 x 110 + 0.2098045 = 336.1278045, rounded to 336.1278, and column 113
    // gives 345.2892.
    for (const auto& c : cases) {
        policy.inputs.state_fips = c.state_fips;
        policy.inputs.county_fips = c.county_fips;
        tick_only(policy, c.crops);
        policy.inputs.harvest_guarantee_whole_farm = c.option;
        EXPECT_EQ(whole_farm_b_value_column(frame_of(policy.inputs, data, alerts)), c.column)
            << "state " << c.state_fips << " county " << c.county_fips;
        rated_value rated = regression(record);
        EXPECT_EQ(rated.rate, c.rate) << "state " << c.state_fips << " column " << c.column;
        // Carrying the record forward requires leftovers from an earlier state to leave the next
        // rate unchanged.
        record = std::move(rated.derived);
    }
    EXPECT_TRUE(alerts.texts.empty());
}

} // namespace
