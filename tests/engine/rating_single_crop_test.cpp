/*
 * Exercises single-crop unit rating in pieces. b_value_column maps state, region, crop and the
 * harvest-guarantee option to a coefficient column, or -1 when there is none. single_crop_b_value
 * reads a float coefficient widened to double, giving 0 outside the table. unit_terms builds a
 * unit's fifteen X terms, single_crop_sum adds their X x B products per column, and rate_unit
 * turns that sum into the unit rate. The UnitRate fixture rates the worked Corn unit at coverage
 * 75 in Illinois, and each test changes one input to show which terms or column it moves.
 */
#include "fixtures.h"
#include "rating_helpers.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/columns.h"
#include "rating/rate.h"
#include "rating/single_crop_terms.h"
#include "text/c_format.h"
#include "text/rounding.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

struct column_case {
    int state_fips;
    int crop_number;
    region area;
    bool option;
    int expected;
};

// With the option on, a crop uses the column right after its plain one: Illinois Corn 0 then 1. A
// crop with no column, a state that is not rated, and crop numbers 0 and 8 all give -1.
TEST(BValueColumn, FollowsEachStatesLayoutAndRegionBlocks) {
    constexpr region none = region::none;
    const column_case cases[] = {
        {17, crop_corn, none, false, 0},
        {17, crop_corn, none, true, 1},
        {17, crop_soybeans, none, true, 3},
        {17, crop_winter_wheat, none, false, -1},
        {17, crop_winter_wheat, none, true, -1},
        {27, crop_spring_wheat, region::minnesota_south, true, 11}, // 4 + 6 + 1
        {27, crop_spring_wheat, region::minnesota_north, true, 5},
        {46, crop_winter_wheat, region::south_dakota_west, false, 8},
        {46, crop_winter_wheat, region::south_dakota_east, false, 0},
        {27, crop_barley, region::minnesota_south, false, -1}, // not shifted into another crop's column
        {46, crop_canola, region::south_dakota_west, false, -1},
        {16, crop_corn, none, false, -1},
        {16, crop_winter_wheat, none, false, 0},
        {26, crop_winter_wheat, none, false, 0},
        {26, crop_corn, none, false, 2},
        {38, crop_barley, none, true, 11},
        {19, crop_spring_wheat, none, false, 6},
        {5, crop_winter_wheat, none, false, 4},
        {8, crop_winter_wheat, none, false, 6},
        {1, crop_corn, none, false, -1}, // not a rated state
        {17, 0, none, false, -1},
        {17, 8, none, false, -1},
    };
    // The failure message names the state and crop, since several cases share a crop.
    for (const auto& c : cases)
        EXPECT_EQ(b_value_column(c.state_fips, c.area, c.crop_number, c.option), c.expected)
            << "state " << c.state_fips << " crop " << c.crop_number;
}

// Arguments are state, X-term index and column. Illinois has terms 0 to 14 and columns 0 to 3, so
// index 15 or column 4 reads as 0.
TEST(BValue, ReadsTheWidenedFloatAndZeroOutsideTheTable) {
    const reference_data data = illinois_fixture();
    // The expected value is the float coefficient widened to double, not the decimal -0.07727.
    EXPECT_EQ(single_crop_b_value(data, 17, 0, 0), -0.07727000117301941);
    EXPECT_EQ(single_crop_b_value(data, 17, 14, 3), static_cast<double>(-0.03377f));
    EXPECT_EQ(single_crop_b_value(data, 17, 15, 0), 0.0);
    EXPECT_EQ(single_crop_b_value(data, 17, 0, 4), 0.0);
    EXPECT_EQ(single_crop_b_value(data, 1, 0, 0), 0.0);
    // Iowa is a rated state with a column layout, but without a supplied table its reads give 0,
    // not an error.
    EXPECT_EQ(single_crop_b_value(data, 19, 0, 0), 0.0); // rated, but no table supplied
}

class UnitRate : public ::testing::Test {
protected:
    UnitRate() : data(illinois_fixture()), policy(data) {
        policy.alerts = &alerts;
        policy.inputs.coverage_level[crop_corn] = 75;
        unit = &add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
    }
    // X term `index` of the unit, and the sum of X x B in a column.
    double x(int index) const {
        // The index is cast because unit_terms returns a container indexed by size_t.
        return unit_terms(policy.inputs, crop_corn, *unit)[static_cast<std::size_t>(index)];
    }
    // The column sum uses the policy's own state, so changing state_fips changes which table is
    // read.
    double sum(int column) const {
        return single_crop_sum(data, policy.inputs.state_fips, column,
                               unit_terms(policy.inputs, crop_corn, *unit));
    }
    double rate() const { return rate_unit(policy.inputs, crop_corn, *unit, data); }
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
        // Each product is rounded to 9 places before summing. Product 0 equals the coefficient
        // itself at 9 places (-0.077270001), so X term 0 is 1.
        const double product = round_to_places(x(i) * single_crop_b_value(data, 17, i, 0), 9);
        EXPECT_EQ(product, expected_products[i]) << "X index " << i;
    }
    EXPECT_EQ(c_format("%.9lf", sum(0)), "0.064845097");
    // The rate is the sum at four places: 0.064845097 gives 0.0648.
    EXPECT_EQ(rate(), 0.0648);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(UnitRate, RefreshesThePolicysCountyYields) {
    // The page rates the unit from the document's record.
    policy.derived.county_yield.fill(0.0);
    show_crop_page(policy, crop_corn);
    EXPECT_EQ(policy.derived.county_yield[crop_corn], 116.0);
    EXPECT_EQ(policy.derived.county_yield[crop_soybeans], 37.0);
}

TEST_F(UnitRate, HarvestGuaranteeOptionUsesTheOddColumn) {
    policy.inputs.harvest_guarantee[crop_corn] = true;
    // The worked unit's fifteen X terms against the reference table's column 1
    // (Corn with the option), each product to 9 places: 0.087314012.
    EXPECT_EQ(c_format("%.9lf", sum(1)), "0.087314012");
    // The same four-place step turns 0.087314012 into 0.0873.
    EXPECT_EQ(rate(), 0.0873);
    EXPECT_NE(rate(), 0.0648);
}

TEST_F(UnitRate, PositiveWrittenAgreementReplacesTheBaseRate) {
    unit->written_agreement_rate = 0.06;
    // A positive written-agreement rate replaces the unit's base rate of 0.05 in term 1 (times
    // 0.9) and term 11 (a further times 0.2).
    EXPECT_EQ(x(1), 0.06 * 0.9);
    EXPECT_EQ(x(11), (0.06 * 0.9) * 0.2);
    unit->written_agreement_rate = -0.06;
    // A negative written-agreement rate is ignored, and the base rate 0.05 comes back.
    EXPECT_EQ(x(1), 0.05 * 0.9);
}

TEST_F(UnitRate, CoverageTerms) {
    policy.inputs.coverage_level[crop_corn] = 85;
    // Term 3 is the coverage fraction and term 4 its square: 0.85 x 0.85 = 0.7225.
    EXPECT_EQ(x(3), 0.85);
    EXPECT_EQ(x(4), 0.7225);
}

TEST_F(UnitRate, WithoutReferenceYieldTheYieldTermsAreZero) {
    unit->county_yield = 0.0;
    // Without a county yield, terms 5, 6, 10, 12 and 14 drop to zero, but term 13 and the rate do
    // not.
    for (int i : {5, 6, 10, 12, 14})
        EXPECT_EQ(x(i), 0.0) << i;
    EXPECT_NE(x(13), 0.0);
    EXPECT_NE(rate(), 0.0);
}

TEST_F(UnitRate, CropWithoutColumnRatesZero) {
    insurance_unit& wheat = add_unit(policy, crop_winter_wheat, 100, 1.0, 60, 50, 0.05);
    // Illinois has no Winter Wheat column (-1 above), so the rate is 0, the page premium is 0, and
    // no alert is raised.
    EXPECT_EQ(rate_unit(policy.inputs, crop_winter_wheat, wheat, data), 0.0);
    EXPECT_EQ(show_crop_page(policy, crop_winter_wheat).rows[0]->premium_per_acre, 0.0);
    EXPECT_TRUE(alerts.texts.empty());
}

} // namespace
