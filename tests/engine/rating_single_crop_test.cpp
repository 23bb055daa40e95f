#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "text/c_format.h"
#include "text/rounding.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

struct column_case {
    int state_fips;
    int crop_number;
    bool sd_east;
    bool mn_north;
    bool option;
    int expected;
};

TEST(BValueColumn, FollowsEachStatesLayoutAndRegionBlocks) {
    const reference_data data;
    farm_policy policy(data);
    const column_case cases[] = {
        {17, crop_corn, false, false, false, 0},
        {17, crop_corn, false, false, true, 1},
        {17, crop_soybeans, false, false, true, 3},
        {17, crop_winter_wheat, false, false, false, -1},
        {17, crop_winter_wheat, false, false, true, -1},
        {27, crop_spring_wheat, false, false, true, 11}, // southern: 4 + 6 + 1
        {27, crop_spring_wheat, false, true, true, 5},
        {46, crop_winter_wheat, false, false, false, 8}, // western
        {46, crop_winter_wheat, true, false, false, 0},
        {27, crop_barley, false, false, false, -1}, // not shifted into another crop's column
        {46, crop_canola, false, false, false, -1},
        {16, crop_corn, false, false, false, -1},
        {16, crop_winter_wheat, false, false, false, 0},
        {26, crop_winter_wheat, false, false, false, 0},
        {26, crop_corn, false, false, false, 2},
        {38, crop_barley, false, false, true, 11},
        {19, crop_spring_wheat, false, false, false, 6},
        {5, crop_winter_wheat, false, false, false, 4},
        {8, crop_winter_wheat, false, false, false, 6},
        {1, crop_corn, false, false, false, -1}, // not a rated state
        {17, 0, false, false, false, -1},
        {17, 8, false, false, false, -1},
    };
    for (const auto& c : cases) {
        policy.state_fips = c.state_fips;
        EXPECT_EQ(policy.b_value_column(c.crop_number, c.sd_east, c.mn_north, c.option), c.expected)
            << "state " << c.state_fips << " crop " << c.crop_number;
    }
}

TEST(BValue, ReadsTheWidenedFloatAndZeroOutsideTheTable) {
    const reference_data data = illinois_fixture();
    farm_policy policy(data);
    EXPECT_EQ(policy.b_value(0, 0), -0.07727000117301941);
    EXPECT_EQ(policy.b_value(14, 3), static_cast<double>(-0.03377f));
    EXPECT_EQ(policy.b_value(15, 0), 0.0);
    EXPECT_EQ(policy.b_value(0, 4), 0.0);
    policy.state_fips = 1;
    EXPECT_EQ(policy.b_value(0, 0), 0.0);
    policy.state_fips = 19; // rated, but no table supplied
    EXPECT_EQ(policy.b_value(0, 0), 0.0);
}

class UnitRate : public ::testing::Test {
protected:
    UnitRate() : data(illinois_fixture()), policy(data) {
        policy.set_alert_sink(&alerts);
        policy.coverage_level[crop_corn] = 75;
        unit = &add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
    }
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
    insurance_unit* unit;
};

TEST_F(UnitRate, WorkedExampleRoundsEachProductToNinePlaces) {
    const double expected_products[15] = {-0.077270001, 0.034037549, -0.00017901,  0.018269999, 0.089460002,
                                          0.045103449,  0.007480381, -0.041207999, 0.0109424,   0.0124443,
                                          0.003091965,  -0.00158004, -0.06953276,  0.036369,    -0.002584138};
    for (int i = 0; i < 15; ++i) {
        const double product =
            round_to_places(policy.x_term_of_unit(i, crop_corn, *unit) * policy.b_value(i, 0), 9);
        EXPECT_EQ(product, expected_products[i]) << "X index " << i;
    }
    EXPECT_EQ(c_format("%.9lf", policy.sum_terms_of_unit(0, crop_corn, *unit)), "0.064845097");
    EXPECT_EQ(policy.premium_rate_of_unit(crop_corn, *unit), 0.0648);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(UnitRate, RefreshesThePolicysCountyYields) {
    policy.county_yield.fill(0.0);
    policy.premium_rate_of_unit(crop_corn, *unit);
    EXPECT_EQ(policy.county_yield[crop_corn], 116.0);
    EXPECT_EQ(policy.county_yield[crop_soybeans], 37.0);
}

TEST_F(UnitRate, HarvestGuaranteeOptionUsesTheOddColumn) {
    policy.harvest_guarantee[crop_corn] = true;
    // The worked unit's fifteen X terms against the reference table's column 1
    // (Corn with the option), each product to 9 places: 0.087314012.
    EXPECT_EQ(c_format("%.9lf", policy.sum_terms_of_unit(1, crop_corn, *unit)), "0.087314012");
    EXPECT_EQ(policy.premium_rate_of_unit(crop_corn, *unit), 0.0873);
    EXPECT_NE(policy.premium_rate_of_unit(crop_corn, *unit), 0.0648);
}

TEST_F(UnitRate, PositiveWrittenAgreementReplacesTheBaseRate) {
    unit->written_agreement_rate = 0.06;
    EXPECT_EQ(policy.x_term_of_unit(1, crop_corn, *unit), 0.06 * 0.9);
    EXPECT_EQ(policy.x_term_of_unit(11, crop_corn, *unit), (0.06 * 0.9) * 0.2);
    unit->written_agreement_rate = -0.06;
    EXPECT_EQ(policy.x_term_of_unit(1, crop_corn, *unit), 0.05 * 0.9);
}

TEST_F(UnitRate, CoverageTerms) {
    policy.coverage_level[crop_corn] = 85;
    EXPECT_EQ(policy.x_term_of_unit(3, crop_corn, *unit), 0.85);
    EXPECT_EQ(policy.x_term_of_unit(4, crop_corn, *unit), 0.7225);
}

TEST_F(UnitRate, WithoutReferenceYieldTheYieldTermsAreZero) {
    unit->county_yield = 0.0;
    for (int i : {5, 6, 10, 12, 14})
        EXPECT_EQ(policy.x_term_of_unit(i, crop_corn, *unit), 0.0) << i;
    EXPECT_NE(policy.x_term_of_unit(13, crop_corn, *unit), 0.0);
    EXPECT_NE(policy.premium_rate_of_unit(crop_corn, *unit), 0.0);
}

TEST_F(UnitRate, CropWithoutColumnRatesZero) {
    insurance_unit& wheat = add_unit(policy, crop_winter_wheat, 100, 1.0, 60, 50, 0.05);
    EXPECT_EQ(policy.premium_rate_of_unit(crop_winter_wheat, wheat), 0.0);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(UnitRate, InvalidXIndexAlertsAndGivesZero) {
    EXPECT_EQ(policy.x_term_of_unit(15, crop_corn, *unit), 0.0);
    EXPECT_EQ(policy.x_term_of_unit(-1, crop_corn, *unit), 0.0);
    EXPECT_EQ(policy.enterprise_x_term(15, crop_corn), 0.0);
    EXPECT_EQ(policy.whole_farm_crop_x_term(-1, crop_corn), 0.0);
    EXPECT_EQ(alerts.texts, std::vector<std::string>(4, "Error, invalid x index"));
}

} // namespace
