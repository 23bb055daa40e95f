#include "fixtures.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/farm_policy.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace {

using namespace fixtures;

void tick_only(farm_policy& policy, std::initializer_list<int> crops) {
    policy.crop_selected.fill(false);
    for (int crop : crops)
        policy.crop_selected[crop] = true;
}

struct whole_farm_column_case {
    int state_fips;
    int code;
    bool sd_east;
    bool mn_north;
    bool option;
    int expected;
};

TEST(WholeFarmColumn, RulesByState) {
    const reference_data data;
    farm_policy policy(data);
    const whole_farm_column_case cases[] = {
        {38, 111111, false, false, false, 0},  {38, 111110, false, false, false, 2},
        {38, 111101, false, false, false, 4},  {38, 111100, false, false, false, 6},
        {38, 111011, false, false, false, 8},  {38, 110000, false, false, false, 30},
        {38, 101000, false, false, false, 46}, {38, 11000, false, false, false, 76},
        {38, 101, false, false, false, 110},   {38, 11, false, false, false, 112},
        {38, 11, false, false, true, 113},     {38, 100000, false, false, false, -1},
        {38, 0, false, false, false, -1},      {38, 1, false, false, true, -1},
        {38, 120000, false, false, false, -1}, // not a combination code
        {17, 110000, false, false, false, 0},  {17, 110000, false, false, true, 1},
        {17, 111000, false, false, false, -1}, {18, 110000, false, false, false, 0},
        {8, 111000, false, false, false, -1},  {47, 110000, false, false, true, 1},
        {16, 1100, false, false, false, 0},    {16, 1001, false, false, false, 2},
        {16, 101, false, false, false, 4},     {16, 1101, false, false, true, 7},
        {16, 110000, false, false, false, -1}, {19, 111000, false, false, false, 0},
        {19, 110000, false, false, false, 2},  {19, 101000, false, false, false, 4},
        {19, 11000, false, false, true, 7},    {19, 100100, false, false, false, -1},
        {27, 111000, false, false, false, 0},  {27, 111000, false, true, false, 8},
        {27, 111000, false, false, true, 1},   {27, 111000, false, true, true, 9},
        {27, 11000, false, true, false, 14},   {46, 110000, false, false, false, 2},
        {46, 110000, true, false, false, 10},  {46, 101000, true, false, true, 13},
        {1, 110000, false, false, false, -1},
    };
    for (const auto& c : cases) {
        policy.state_fips = c.state_fips;
        policy.harvest_guarantee_whole_farm = c.option;
        EXPECT_EQ(policy.whole_farm_column(c.code, c.sd_east, c.mn_north), c.expected)
            << "state " << c.state_fips << " code " << c.code << (c.option ? " with option" : "");
    }
}

TEST(WholeFarmColumn, NorthDakotaGivesEachCombinationItsOwnPair) {
    const reference_data data;
    farm_policy policy(data);
    policy.state_fips = 38;
    std::vector<bool> used(114, false);
    int combinations = 0;
    for (int bits = 1; bits < 64; ++bits) {
        int code = 0;
        for (int digit = 5; digit >= 0; --digit)
            code = code * 10 + ((bits >> digit) & 1);
        const int column = policy.whole_farm_column(code, false, false);
        if (std::popcount(static_cast<unsigned>(bits)) < 2) {
            EXPECT_EQ(column, -1) << code;
            continue;
        }
        ++combinations;
        ASSERT_GE(column, 0);
        ASSERT_LT(column, 114);
        EXPECT_EQ(column % 2, 0);
        EXPECT_FALSE(used[static_cast<std::size_t>(column)]) << code;
        used[static_cast<std::size_t>(column)] = true;
    }
    EXPECT_EQ(combinations, 57);
}

TEST(WholeFarmCombinationCode, CountsCropsOfferedTickedAndNotWinterWheat) {
    const reference_data data = multi_state_fixture();
    farm_policy policy(data);
    EXPECT_EQ(policy.whole_farm_combination_code(), 110000); // Illinois 1: Corn and Soybeans only
    tick_only(policy, {crop_soybeans, crop_winter_wheat});
    EXPECT_EQ(policy.whole_farm_combination_code(), 10000);

    policy.state_fips = 38;
    policy.county_fips = 3;
    policy.crop_selected.fill(true);
    EXPECT_EQ(policy.whole_farm_combination_code(), 111111);
    policy.county_fips = 5; // no Canola
    EXPECT_EQ(policy.whole_farm_combination_code(), 111011);
    tick_only(policy, {crop_sunflower, crop_barley});
    EXPECT_EQ(policy.whole_farm_combination_code(), 11);
    EXPECT_EQ(policy.whole_farm_b_value_column(false, false), 112);

    policy.state_fips = 16;
    policy.county_fips = 16005;
    policy.crop_selected.fill(true);
    EXPECT_EQ(policy.whole_farm_combination_code(), 1101); // Corn is never offered in Idaho
}

TEST(WholeFarmBValue, ReadsTheStatesTableIncludingSharedOnes) {
    reference_data data = multi_state_fixture();
    set_whole_farm_table(data, 21, make_table(330, 2, test_coefficient));
    farm_policy policy(data);
    EXPECT_EQ(policy.whole_farm_b_value(0, 0), static_cast<double>(0.043915946f));
    policy.state_fips = 18; // Indiana reads Illinois's table
    EXPECT_EQ(policy.whole_farm_b_value(0, 1), static_cast<double>(0.062606877f));
    policy.state_fips = 47; // Tennessee reads Kentucky's
    EXPECT_EQ(policy.whole_farm_b_value(7, 1), static_cast<double>(test_coefficient(7, 1)));
    policy.state_fips = 38;
    EXPECT_EQ(policy.whole_farm_b_value(329, 113), static_cast<double>(113.329f));
    EXPECT_EQ(policy.whole_farm_b_value(330, 0), 0.0); // outside the table
    EXPECT_EQ(policy.whole_farm_b_value(0, 114), 0.0);
    policy.state_fips = 19; // no table supplied
    EXPECT_EQ(policy.whole_farm_b_value(0, 0), 0.0);
    policy.state_fips = 2;
    EXPECT_EQ(policy.whole_farm_b_value(0, 0), 0.0);
}

class WholeFarmTerms : public ::testing::Test {
protected:
    WholeFarmTerms() : policy(data) {
        policy.set_alert_sink(&alerts);
        for (const int c : whole_farm_crops()) {
            policy.aph_bar_sections[c] = 0.01 * c; // r
            policy.liability_share[c] = 0.1 * c;   // s
            policy.price_volatility[c] = 0.2 + 0.01 * (c - 1);
            policy.yldbar[c] = 100.04 + (c - 1);
            policy.county_yield_max[c] = 90.0;
        }
        policy.whole_farm_coverage_level = 75;
    }
    double r(int c) const { return policy.aph_bar_sections[c]; }
    double s(int c) const { return policy.liability_share[c]; }
    double v(int c) const { return policy.price_volatility[c]; }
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
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(policy.whole_farm_x_term(index), expected) << "X index " << index;
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmTerms, ShareTermsOfIndex264To293NeverInvolveTheSixthCrop) {
    for (int c = crop_corn; c < crop_barley; ++c)
        policy.liability_share[c] = 0.0;
    for (int i = 264; i <= 293; ++i)
        EXPECT_EQ(policy.whole_farm_x_term(i), 0.0) << i;
    EXPECT_NE(policy.whole_farm_x_term(324), 0.0); // s(6) x s(6) x v(1)
}

TEST_F(WholeFarmTerms, ZeroDivisorsGiveZeroRatios) {
    policy.county_yield_max[crop_soybeans] = 0.0;
    policy.liability_share[crop_spring_wheat] = 0.0;
    policy.liability_share[crop_canola] = -0.1;
    policy.liability_share[crop_sunflower] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(policy.yield_ratio(2), 0.0);
    EXPECT_EQ(policy.yield_ratio_squared(2), 0.0);
    EXPECT_EQ(policy.whole_farm_x_term(139), 0.0);
    EXPECT_EQ(policy.share_ratio(1, 3), 0.0);
    EXPECT_EQ(policy.share_ratio(1, 4), 0.0);
    EXPECT_EQ(policy.share_ratio(1, 5), 0.0);
    EXPECT_EQ(policy.share_ratio_squared(1, 4), 0.0);
    EXPECT_EQ(policy.share_ratio(3, 1), 0.0); // a zero numerator is fine
    EXPECT_EQ(policy.share_ratio(2, 1), 2.0);
    EXPECT_EQ(policy.share_ratio_squared(2, 1), 4.0);
}

TEST_F(WholeFarmTerms, OutOfRangeIndexAlertsAndGivesZero) {
    EXPECT_EQ(policy.whole_farm_x_term(330), 0.0);
    EXPECT_EQ(policy.whole_farm_x_term(-1), 0.0);
    EXPECT_EQ(alerts.texts, std::vector<std::string>(2, "Error, invalid x index"));
}

class WholeFarmRate : public ::testing::Test {
protected:
    WholeFarmRate() : data(multi_state_fixture()), policy(data) { policy.set_alert_sink(&alerts); }
    void build_rated_crops() {
        for (const int crop : all_crops())
            if (policy.crop_rated(crop))
                policy.build_enterprise_unit(crop);
    }
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
};

TEST_F(WholeFarmRate, IllinoisWorkedExample) {
    load_whole_farm_example(policy);
    build_rated_crops();
    EXPECT_EQ(policy.whole_farm_premium_rate(), 0.0439);
    EXPECT_EQ(policy.aph_bar_sections[crop_corn], 0.0432);
    EXPECT_EQ(policy.aph_bar_sections[crop_soybeans], 0.054);
    EXPECT_EQ(policy.guarantee_65_per_acre[crop_corn], 225.68);
    EXPECT_EQ(policy.guarantee_65_per_acre[crop_soybeans], 171.6);
    EXPECT_EQ(125 * policy.guarantee_65_per_acre[crop_corn] +
                  80 * policy.guarantee_65_per_acre[crop_soybeans],
              41938);
    EXPECT_EQ(policy.whole_farm_guarantee_per_acre, 220.31);
    EXPECT_EQ(policy.whole_farm_sub, 0.0);
    EXPECT_EQ(policy.liability_share[crop_corn], 0.6727);
    EXPECT_EQ(policy.liability_share[crop_soybeans], 0.3273);
    EXPECT_EQ(policy.yield_ratio(1), 124.0 / 116.0);
    EXPECT_EQ(policy.yield_ratio(2), 40.0 / 38.0);
    EXPECT_EQ(policy.share_ratio(1, 2), 0.6727 / 0.3273);
    EXPECT_EQ(policy.share_ratio(2, 3), 0.0);
    EXPECT_TRUE(alerts.texts.empty());

    policy.harvest_guarantee_whole_farm = true;
    EXPECT_EQ(policy.whole_farm_premium_rate(), 0.0626);
}

TEST_F(WholeFarmRate, WinterWheatKeepsItsGuaranteeButStaysOut) {
    policy.state_fips = 8;
    policy.county_fips = 8001;
    tick_only(policy, {crop_corn, crop_soybeans});
    add_unit(policy, crop_corn, 100, 1.0, 120, 100, 0.05);
    add_unit(policy, crop_soybeans, 80, 1.0, 40, 30, 0.06);
    add_unit(policy, crop_winter_wheat, 60, 1.0, 50, 40, 0.07);
    build_rated_crops();
    const double rate_without = policy.whole_farm_premium_rate();
    const auto shares = policy.liability_share;
    const double guarantee = policy.whole_farm_guarantee_per_acre;

    policy.crop_selected[crop_winter_wheat] = true;
    build_rated_crops();
    const double rate = policy.whole_farm_premium_rate();
    EXPECT_EQ(policy.whole_farm_combination_code(), 110000);
    EXPECT_EQ(policy.liability_share, shares);
    EXPECT_EQ(policy.whole_farm_guarantee_per_acre, guarantee);
    EXPECT_EQ(policy.guarantee_65_per_acre[crop_winter_wheat], 32.5); // 1.0 x 50 x 0.65
    EXPECT_EQ(rate, rate_without);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmRate, NoColumnForSeveralCropsAlertsOnce) {
    policy.state_fips = 8;
    policy.county_fips = 8001;
    EXPECT_EQ(policy.whole_farm_combination_code(), 111000);
    EXPECT_EQ(policy.whole_farm_premium_rate(), 0.0);
    EXPECT_EQ(alerts.texts, std::vector<std::string>{"Invalid b value index -1"});
    policy.whole_farm_premium_rate();
    EXPECT_EQ(alerts.texts.size(), 2u); // every computation repeats it
}

TEST_F(WholeFarmRate, SingleCropRatesZeroWithoutAlert) {
    tick_only(policy, {crop_corn});
    add_corn_example_units(policy);
    build_rated_crops();
    EXPECT_EQ(policy.whole_farm_premium_rate(), 0.0);
    tick_only(policy, {});
    EXPECT_EQ(policy.whole_farm_premium_rate(), 0.0);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmRate, RatedCropsWithoutAcresGiveZeroFigures) {
    add_unit(policy, crop_corn, 0, 1.0, 120, 116, 0.05); // soybeans has no unit at all
    build_rated_crops();
    policy.liability_share.fill(0.3);
    policy.guarantee_65_per_acre.fill(7.0);
    EXPECT_EQ(policy.whole_farm_premium_rate(), 0.0439); // only the constant term
    EXPECT_EQ(policy.guarantee_65_per_acre[crop_corn], 0.0);
    EXPECT_EQ(policy.guarantee_65_per_acre[crop_soybeans], 0.0);
    EXPECT_EQ(policy.guarantee_65_per_acre[crop_winter_wheat], 7.0); // not rated: left as it was
    EXPECT_EQ(policy.whole_farm_guarantee_per_acre, 0.0);
    EXPECT_EQ(policy.whole_farm_sub, 0.0);
    for (double share : policy.liability_share)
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
    for (const auto& c : cases) {
        policy.state_fips = c.state_fips;
        policy.county_fips = c.county_fips;
        tick_only(policy, c.crops);
        policy.harvest_guarantee_whole_farm = c.option;
        const county_values county = lookup_county_values(data, c.state_fips, c.county_fips);
        EXPECT_EQ(policy.whole_farm_b_value_column(county.sd_east, county.mn_north), c.column)
            << "state " << c.state_fips << " county " << c.county_fips;
        EXPECT_EQ(policy.whole_farm_premium_rate(), c.rate)
            << "state " << c.state_fips << " column " << c.column;
    }
    EXPECT_TRUE(alerts.texts.empty());
}

} // namespace
