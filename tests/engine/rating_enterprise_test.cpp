/*
 * Tests the enterprise unit, which merges a crop's units into share-and-acre weighted means, and
 * the enterprise and whole-farm crop rates built on it. build_enterprise_unit forms the weighted
 * unit. rate_enterprise and rate_whole_farm_crop return a rate and a derived record, from which
 * enterprise_x and whole_farm_crop_x rebuild the term vectors that single_crop_sum totals. The
 * sections tests check aph_bar_sections, which scales the mean rate by crop and section count.
 */
#include "fixtures.h"
#include "rating_helpers.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/enterprise_unit.h"
#include "rating/rate.h"
#include "rating/single_crop_terms.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

class EnterpriseRate : public ::testing::Test {
protected:
    EnterpriseRate() : data(illinois_fixture()), policy(data) {
        add_corn_example_units(policy);
        policy.inputs.enterprise_coverage_level[crop_corn] = 75;
    }
    // The enterprise and whole-farm crop terms of the record a rating left.
    single_crop_terms enterprise_x(const rated_value& rated, int crop_number = crop_corn) const {
        // The terms are rebuilt from the rating's own derived record, not the policy's, so they
        // show what that rating used.
        return enterprise_terms(policy.inputs, crop_number, enterprise_unit_in(rated.derived, crop_number),
                                rated.derived.aph_bar_sections[crop_number]);
    }
    single_crop_terms whole_farm_crop_x(const rated_value& rated) const {
        return whole_farm_crop_terms(policy.inputs, crop_corn, enterprise_unit_in(rated.derived, crop_corn),
                                     rated.derived.aph_bar_sections[crop_corn]);
    }
    reference_data data;
    farm_policy policy;
};

TEST_F(EnterpriseRate, BuildsTheWeightedUnit) {
    const enterprise_unit unit = build_enterprise_unit(policy.inputs, crop_corn);
    // (0.05 × 100 + 0.04 × 25) / 125 = 0.048, times the float nearest 0.9, gives exactly this
    // double.
    EXPECT_EQ(unit.aph_bar, 0.043199998855590824); // single-precision 0.9
    EXPECT_EQ(unit.yldbar, 124.0);
    EXPECT_EQ(unit.county_yield_max, 116.0);
    EXPECT_EQ(unit.sub, 0.0);
}

TEST_F(EnterpriseRate, WorkedExample) {
    const rated_value rated = rate_enterprise(policy.inputs, crop_corn, data);
    // The regression sum 0.062644878 rounds to the four-place rate 0.0626.
    EXPECT_EQ(rated.rate, 0.0626);
    EXPECT_EQ(rated.derived.aph_bar_sections[crop_corn], 0.0432);
    EXPECT_EQ(enterprise_x(rated)[12], (124.0 / 116.0) * 0.75); // K = 0.75
    EXPECT_EQ(c_format("%.9lf", single_crop_sum(data, 17, 0, enterprise_x(rated))), "0.062644878");
}

TEST_F(EnterpriseRate, WholeFarmCropWorkedExample) {
    policy.inputs.whole_farm_coverage_level = 70;
    const rated_value rated = rate_whole_farm_crop(policy.inputs, crop_corn, data);
    // The sum 0.051465478 rounds to 0.0515. At the whole-farm level 0.7, term 12 is 124 / 116 ×
    // 0.7 and term 13 is 0.7 × 0.2.
    EXPECT_EQ(rated.rate, 0.0515);
    EXPECT_EQ(c_format("%.9lf", single_crop_sum(data, 17, 0, whole_farm_crop_x(rated))), "0.051465478");
    EXPECT_EQ(whole_farm_crop_x(rated)[12], (124.0 / 116.0) * 0.7);
    EXPECT_EQ(whole_farm_crop_x(rated)[13], 0.7 * 0.2);
}

TEST_F(EnterpriseRate, CoverageTermsFollowTheEnterpriseLevelAndK) {
    policy.inputs.coverage_level[crop_corn] = 85; // the unit level plays no part
    // A guarantee left by an earlier rating plays no part either: K is the
    // enterprise level of the current inputs.
    policy.derived.enterprise_guarantee_per_acre[crop_corn] = policy.inputs.price[crop_corn] * 124 * 0.5;
    // Terms 3 and 4 are the enterprise level and its square (0.75² = 0.5625), and term 9 is the
    // level times aph_bar_sections.
    const rated_value rated = rate_enterprise(policy.inputs, crop_corn, data);
    EXPECT_EQ(enterprise_x(rated)[3], 0.75);
    EXPECT_EQ(enterprise_x(rated)[4], 0.5625);
    EXPECT_EQ(enterprise_x(rated)[9], 0.75 * 0.0432);
    EXPECT_EQ(enterprise_x(rated)[13], 0.75 * 0.2);
    EXPECT_EQ(rated.derived.enterprise_guarantee_per_acre[crop_corn],
              policy.inputs.price[crop_corn] * 124 * 0.75);
    // The page, rated from the document's record, forms the same rate and guarantee.
    const std::string summary = show_crop_page(policy, crop_corn).rate_summary_line.value();
    EXPECT_EQ(summary.substr(summary.find("Ent Prem=")), "Ent Prem=" + c_format("%lf", rated.rate));
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_corn],
              policy.inputs.price[crop_corn] * 124 * 0.75);
}

TEST_F(EnterpriseRate, ShareZeroUnitCountsOnlyForTheLargestCountyYield) {
    // A unit with share 0 has no weight in the means, but its county yield of 150 still raises the
    // maximum.
    add_unit(policy, crop_corn, 500, 0.0, 300, 150, 0.2);
    const enterprise_unit unit = build_enterprise_unit(policy.inputs, crop_corn);
    EXPECT_EQ(unit.aph_bar, 0.043199998855590824);
    EXPECT_EQ(unit.yldbar, 124.0);
    EXPECT_EQ(unit.county_yield_max, 150.0);
}

TEST_F(EnterpriseRate, WrittenAgreementRateEntersTheMean) {
    // The written agreement rate 0.06 stands in for the second unit's rate in the weighted mean.
    policy.inputs.units(crop_corn).at(1)->written_agreement_rate = 0.06;
    EXPECT_EQ(build_enterprise_unit(policy.inputs, crop_corn).aph_bar,
              (0.05 * 100 + 0.06 * 25) / 125 * static_cast<double>(0.9f));
}

TEST_F(EnterpriseRate, WithoutWeightsEveryYieldTermAndKAreZero) {
    // With every share 0 there is no weight: the means come out 0 rather than dividing by zero,
    // while the county yield maximum of 116 still counts.
    for (insurance_unit& unit : policy.inputs.units(crop_corn))
        unit.share = 0.0;
    const rated_value rated = rate_enterprise(policy.inputs, crop_corn, data);
    EXPECT_EQ(rated.derived.aph_bar[crop_corn], 0.0);
    EXPECT_EQ(rated.derived.yldbar[crop_corn], 0.0);
    EXPECT_EQ(rated.derived.county_yield_max[crop_corn], 116.0);
    for (int i : {1, 2, 5, 6, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(enterprise_x(rated)[static_cast<std::size_t>(i)], 0.0) << i;
}

TEST_F(EnterpriseRate, ZeroPriceMakesKZero) {
    // Zero price makes K zero, so terms 12 and 13 vanish while yield terms such as 5 remain.
    policy.inputs.price[crop_corn] = 0.0;
    const rated_value rated = rate_enterprise(policy.inputs, crop_corn, data);
    EXPECT_EQ(enterprise_x(rated)[12], 0.0);
    EXPECT_EQ(enterprise_x(rated)[13], 0.0);
    EXPECT_NE(enterprise_x(rated)[5], 0.0);
}

TEST_F(EnterpriseRate, CropWithoutColumnRatesZero) {
    add_unit(policy, crop_winter_wheat, 100, 1.0, 60, 50, 0.05);
    EXPECT_EQ(rate_enterprise(policy.inputs, crop_winter_wheat, data).rate, 0.0);
    EXPECT_EQ(rate_whole_farm_crop(policy.inputs, crop_winter_wheat, data).rate, 0.0);
}

struct sections_case {
    int crop_number;
    int sections;
    const char* scaled_factor; // the factor times 1e6, as rounded to 4 places
};

// Corn falls by 0.4f / 9 for each section beyond one, so 9 sections give 1 − 8 × 0.4f / 9 ≈
// 0.6444. Soybeans fall by 0.5 / 9, and zero sections lift either factor above 1.
TEST(SectionsFactor, ByCropAndCount) {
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
        EXPECT_EQ(c_format("%.4lf", aph_bar_sections(c.crop_number, 1e6, c.sections)), c.scaled_factor)
            << "crop " << c.crop_number << " sections " << c.sections;
    }
}

TEST(SectionsFactor, RoundsTheAdjustedRateToFourPlacesForEveryCrop) {
    // The whole-farm regression forms R of every crop, rated or not.
    const reference_data data;
    farm_policy policy(data);
    // No crop is selected, yet every crop still gets its adjusted rate.
    policy.inputs.crop_selected.fill(false);
    policy.derived.aph_bar.fill(0.043199998855590824);
    policy.inputs.sections.fill(3);
    const rated_value rated = rate_whole_farm_regression(policy.inputs, policy.derived, data, *policy.alerts);
    EXPECT_EQ(rated.derived.aph_bar_sections[crop_corn], 0.0394); // 0.0432 x (1 - 2 x 0.4f / 9)
    for (int c = crop_soybeans; c <= crop_count; ++c)
        EXPECT_EQ(rated.derived.aph_bar_sections[c], 0.0384) << c; // 0.0432 x 0.8889
}

} // namespace
