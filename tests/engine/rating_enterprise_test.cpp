#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

class EnterpriseRate : public ::testing::Test {
protected:
    EnterpriseRate() : data(illinois_fixture()), policy(data) {
        add_corn_example_units(policy);
        policy.enterprise_coverage_level[crop_corn] = 75;
        policy.enterprise_guarantee_per_acre[crop_corn] = policy.price[crop_corn] * 124 * 0.75;
    }
    reference_data data;
    farm_policy policy;
};

TEST_F(EnterpriseRate, BuildsTheWeightedUnit) {
    policy.build_enterprise_unit(crop_corn);
    EXPECT_EQ(policy.aph_bar[crop_corn], 0.043199998855590824); // single-precision 0.9
    EXPECT_EQ(policy.yldbar[crop_corn], 124.0);
    EXPECT_EQ(policy.county_yield_max[crop_corn], 116.0);
    EXPECT_EQ(policy.sub[crop_corn], 0.0);
}

TEST_F(EnterpriseRate, WorkedExample) {
    EXPECT_EQ(policy.enterprise_premium_rate(crop_corn), 0.0626);
    EXPECT_EQ(policy.aph_bar_sections[crop_corn], 0.0432);
    EXPECT_EQ(policy.enterprise_x_term(12, crop_corn), (124.0 / 116.0) * 0.75); // K = 0.75
    EXPECT_EQ(c_format("%.9lf", policy.sum_enterprise_terms(0, crop_corn)), "0.062644878");
}

TEST_F(EnterpriseRate, WholeFarmCropWorkedExample) {
    policy.whole_farm_coverage_level = 70;
    EXPECT_EQ(policy.whole_farm_crop_premium_rate(crop_corn), 0.0515);
    EXPECT_EQ(c_format("%.9lf", policy.sum_whole_farm_crop_terms(0, crop_corn)), "0.051465478");
    EXPECT_EQ(policy.whole_farm_crop_x_term(12, crop_corn), (124.0 / 116.0) * 0.7);
    EXPECT_EQ(policy.whole_farm_crop_x_term(13, crop_corn), 0.7 * 0.2);
}

TEST_F(EnterpriseRate, CoverageTermsFollowTheEnterpriseLevelAndK) {
    policy.coverage_level[crop_corn] = 85; // the unit level plays no part
    // A guarantee left by an earlier rating plays no part either: K is the
    // enterprise level of the current inputs.
    policy.enterprise_guarantee_per_acre[crop_corn] = policy.price[crop_corn] * 124 * 0.5;
    policy.enterprise_premium_rate(crop_corn);
    EXPECT_EQ(policy.enterprise_x_term(3, crop_corn), 0.75);
    EXPECT_EQ(policy.enterprise_x_term(4, crop_corn), 0.5625);
    EXPECT_EQ(policy.enterprise_x_term(9, crop_corn), 0.75 * 0.0432);
    EXPECT_EQ(policy.enterprise_x_term(13, crop_corn), 0.75 * 0.2);
    EXPECT_EQ(policy.enterprise_guarantee_per_acre[crop_corn], policy.price[crop_corn] * 124 * 0.75);
}

TEST_F(EnterpriseRate, ShareZeroUnitCountsOnlyForTheLargestCountyYield) {
    add_unit(policy, crop_corn, 500, 0.0, 300, 150, 0.2);
    policy.build_enterprise_unit(crop_corn);
    EXPECT_EQ(policy.aph_bar[crop_corn], 0.043199998855590824);
    EXPECT_EQ(policy.yldbar[crop_corn], 124.0);
    EXPECT_EQ(policy.county_yield_max[crop_corn], 150.0);
}

TEST_F(EnterpriseRate, WrittenAgreementRateEntersTheMean) {
    policy.units(crop_corn).at(1)->written_agreement_rate = 0.06;
    policy.build_enterprise_unit(crop_corn);
    EXPECT_EQ(policy.aph_bar[crop_corn], (0.05 * 100 + 0.06 * 25) / 125 * static_cast<double>(0.9f));
}

TEST_F(EnterpriseRate, WithoutWeightsEveryYieldTermAndKAreZero) {
    for (insurance_unit& unit : policy.units(crop_corn))
        unit.share = 0.0;
    policy.enterprise_premium_rate(crop_corn);
    EXPECT_EQ(policy.aph_bar[crop_corn], 0.0);
    EXPECT_EQ(policy.yldbar[crop_corn], 0.0);
    EXPECT_EQ(policy.county_yield_max[crop_corn], 116.0);
    for (int i : {1, 2, 5, 6, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(policy.enterprise_x_term(i, crop_corn), 0.0) << i;
}

TEST_F(EnterpriseRate, ZeroPriceMakesKZero) {
    policy.price[crop_corn] = 0.0;
    policy.enterprise_premium_rate(crop_corn);
    EXPECT_EQ(policy.enterprise_x_term(12, crop_corn), 0.0);
    EXPECT_EQ(policy.enterprise_x_term(13, crop_corn), 0.0);
    EXPECT_NE(policy.enterprise_x_term(5, crop_corn), 0.0);
}

TEST_F(EnterpriseRate, CropWithoutColumnRatesZero) {
    add_unit(policy, crop_winter_wheat, 100, 1.0, 60, 50, 0.05);
    EXPECT_EQ(policy.enterprise_premium_rate(crop_winter_wheat), 0.0);
    EXPECT_EQ(policy.whole_farm_crop_premium_rate(crop_winter_wheat), 0.0);
}

struct sections_case {
    int crop_number;
    int sections;
    const char* scaled_factor; // the factor times 1e6, as rounded to 4 places
};

TEST(SectionsFactor, ByCropAndCount) {
    const reference_data data;
    farm_policy policy(data);
    const sections_case cases[] = {
        {crop_corn, 1, "1000000.0000"},        {crop_corn, 0, "1044444.4451"},
        {crop_soybeans, 0, "1055555.5556"},    {crop_corn, 9, "644444.4391"},
        {crop_soybeans, 9, "555555.5556"},     {crop_canola, 9, "555555.5556"},
        {crop_corn, 10, "600000.0000"},        {crop_canola, 10, "600000.0000"},
        {crop_barley, 10, "500000.0000"},      {crop_winter_wheat, 25, "500000.0000"},
        {crop_spring_wheat, 5, "777777.7778"},
    };
    for (const auto& c : cases) {
        // A large aph_bar keeps ten places of the factor through the rounding to 4.
        policy.aph_bar.fill(0.0);
        policy.aph_bar[c.crop_number] = 1e6;
        policy.sections.fill(1);
        policy.sections[c.crop_number] = c.sections;
        policy.apply_sections_factor();
        EXPECT_EQ(c_format("%.4lf", policy.aph_bar_sections[c.crop_number]), c.scaled_factor)
            << "crop " << c.crop_number << " sections " << c.sections;
    }
}

TEST(SectionsFactor, RoundsTheAdjustedRateToFourPlacesForEveryCrop) {
    const reference_data data;
    farm_policy policy(data);
    policy.crop_selected.fill(false);
    policy.aph_bar.fill(0.043199998855590824);
    policy.sections.fill(3);
    policy.apply_sections_factor();
    EXPECT_EQ(policy.aph_bar_sections[crop_corn], 0.0394); // 0.0432 x (1 - 2 x 0.4f / 9)
    for (int c = crop_soybeans; c <= crop_count; ++c)
        EXPECT_EQ(policy.aph_bar_sections[c], 0.0384) << c; // 0.0432 x 0.8889
}

} // namespace
