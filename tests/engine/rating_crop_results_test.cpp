/*
 * Checks the crop page's unit rows and summary lines for an Illinois corn policy, and the subsidy
 * share looked up by coverage level. Each test changes the fixture's inputs or its one corn unit.
 * It then reads a single row through first_unit_row, or a whole page through show_crop_page, which
 * also writes the page's derived record back into the policy. Rows are compared with exact
 * floating equality, so the expected figures are the rounded amounts the page produces.
 */
#include "fixtures.h"
#include "rating_helpers.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/crop_results.h"
#include "rating/premium_rules.h"
#include "rating/rate.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

// Every field is compared exactly, so any change to how the rating rounds its figures breaks these
// checks.
void expect_row(const row_results& row, double guarantee, double per_acre, double total, double subsidy,
                double producer) {
    EXPECT_EQ(row.revenue_guarantee, guarantee);
    EXPECT_EQ(row.premium_per_acre, per_acre);
    EXPECT_EQ(row.total_premium, total);
    EXPECT_EQ(row.subsidy, subsidy);
    EXPECT_EQ(row.producer_premium, producer);
}

TEST(SubsidyRate, ByCoverageLevel) {
    // Both ends of each band are checked: 65–74 give 0.59, 75–79 give 0.55, 80–84 give 0.48, and
    // 85 and above give 0.38. Level 0 falls in the 0.59 band.
    const std::pair<int, double> cases[] = {{65, 0.59}, {70, 0.59}, {74, 0.59}, {75, 0.55}, {79, 0.55},
                                            {80, 0.48}, {84, 0.48}, {85, 0.38}, {95, 0.38}, {0, 0.59}};
    for (const auto& [level, share] : cases)
        EXPECT_EQ(subsidy_rate(level), share) << level;
}

class CropResults : public ::testing::Test {
protected:
    // policy is built from data, so data must be declared before policy for it to be constructed
    // first; the member order below keeps that.
    CropResults() : data(illinois_fixture()), policy(data) {
        policy.inputs.coverage_level[crop_corn] = 75;
        // One corn unit of 100 acres at full share with yield 120. The guarantee 252 is 0.75 × 120
        // × 2.8, and the tests edit single fields of this unit through unit.
        unit = &add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
    }
    reference_data data;
    farm_policy policy;
    insurance_unit* unit;
};

TEST_F(CropResults, WorkedRow) {
    // 16.33 per acre over 100 acres gives 1633. The 0.55 share at level 75 gives a subsidy of 898,
    // and the producer pays 1633 − 898 = 735.
    expect_row(first_unit_row(policy, crop_corn), 252.00, 16.33, 1633, 898, 735);
}

TEST_F(CropResults, OptionalUnitLoadsTheUnroundedTotal) {
    unit->optional_unit = true;
    // The per-acre figure stays 16.33, but the total comes from the unrounded 16.3296 × 100 × 1.1
    // = 1796.256, giving 1796. The subsidy is then 0.55 × 1796 ≈ 988, leaving 808 for the
    // producer.
    expect_row(first_unit_row(policy, crop_corn), 252.00, 16.33, 1796, 988, 808);
}

TEST_F(CropResults, PreventedPlantingFactorScalesThePerAcrePremium) {
    policy.inputs.pp_factor_plus5[crop_corn] = 3.0; // ignored while pp_select is 0
    EXPECT_EQ(first_unit_row(policy, crop_corn).premium_per_acre, 16.33);
    // The factor is the float nearest 1.02, widened to double.
    policy.inputs.pp_factor_plus5[crop_corn] = static_cast<double>(1.02f);
    // With pp_select 1 the factor applies: 16.3296 × 1.02 ≈ 16.656, which shows as 16.66.
    policy.inputs.pp_select[crop_corn] = 1;
    EXPECT_EQ(first_unit_row(policy, crop_corn).premium_per_acre, 16.66);
    policy.inputs.pp_select[crop_corn] = 2; // 16.3296 x 1.05f
    EXPECT_EQ(first_unit_row(policy, crop_corn).premium_per_acre, 17.15);
}

// At level 70, price 2.0 and yield 150 the guarantee is 0.70 × 150 × 2.0 = 210. Zero acres keep a
// positive per-acre premium but zero the total, the subsidy and the producer premium.
TEST_F(CropResults, GuaranteeAndZeroAcres) {
    policy.inputs.coverage_level[crop_corn] = 70;
    policy.inputs.price[crop_corn] = 2.0;
    unit->aph_yield = 150;
    unit->acres = 0.0;
    const row_results row = first_unit_row(policy, crop_corn);
    EXPECT_EQ(row.revenue_guarantee, 210.00);
    EXPECT_GT(row.premium_per_acre, 0.0);
    EXPECT_EQ(row.total_premium, 0.0);
    EXPECT_EQ(row.subsidy, 0.0);
    EXPECT_EQ(row.producer_premium, 0.0);
}

TEST_F(CropResults, UnitFactorsFollowTheCrop) {
    // A Barley unit with FN or FO factor 0 has no premium; Corn ignores that factor.
    unit->fn_or_fo_factor = 0.0;
    // Zeroing the short-rate factor as well still leaves corn's total at 1633.
    unit->short_rate_factor = 0.0;
    EXPECT_EQ(first_unit_row(policy, crop_corn).total_premium, 1633);

    reference_data dakota;
    add_north_dakota(dakota);
    farm_policy nd(dakota);
    // The North Dakota policy needs its own state and county codes so that the barley unit is
    // looked up in the added data.
    nd.inputs.state_fips = 38;
    nd.inputs.county_fips = 3;
    insurance_unit& barley = add_unit(nd, crop_barley, 100, 1.0, 60, 49, 0.05);
    barley.fn_or_fo_factor = 0.0;
    const row_results row = first_unit_row(nd, crop_barley);
    EXPECT_GT(row.revenue_guarantee, 0.0);
    EXPECT_EQ(row.premium_per_acre, 0.0);
    EXPECT_EQ(row.total_premium, 0.0);
}

TEST_F(CropResults, CropWithoutColumnStillShowsTheGuarantee) {
    // Illinois has no single-crop column for winter wheat, so only the guarantee is filled in.
    add_unit(policy, crop_winter_wheat, 100, 1.0, 60, 50, 0.05);
    expect_row(first_unit_row(policy, crop_winter_wheat), 39.0, 0, 0, 0, 0); // 0.65 x 1.0 x 60
}

TEST_F(CropResults, PageRowsAndLines) {
    // A second corn unit of 50 acres at half share fills row 1, and rows 2 to 6 of the seven stay
    // empty.
    add_unit(policy, crop_corn, 50, 0.5, 140, 116, 0.04);
    const crop_page_results page = show_crop_page(policy, crop_corn);
    ASSERT_TRUE(page.rows[0].has_value());
    expect_row(*page.rows[0], 252.00, 16.33, 1633, 898, 735);
    ASSERT_TRUE(page.rows[1].has_value());
    for (std::size_t k = 2; k < 7; ++k)
        EXPECT_FALSE(page.rows[k].has_value()) << k;
    // Enterprise coverage stays 65: K is 0.65 of price x yldbar.
    ASSERT_TRUE(page.rate_summary_line.has_value());
    // The expected enterprise premium is formatted from rate_enterprise on the same inputs rather
    // than written out.
    EXPECT_EQ(*page.rate_summary_line,
              "CtyYld=116.000000 ppfactc=1.000000 Premium1=0.064800 Ent Prem=" +
                  c_format("%lf", rate_enterprise(policy.inputs, crop_corn, data).rate));
    // yldbar is (120 × 100 + 140 × 25) / 125 = 124. aph_bar is (0.05 × 100 + 0.04 × 25) / 125 =
    // 0.048, times 0.9, which gives 0.0432.
    EXPECT_EQ(page.averages_line, "aph_bar=0.043200 yldbar=124.000000 sub=0.000000");
}

TEST_F(CropResults, NineUnitsFillSevenRows) {
    // Eight more units make nine in all, but only the first seven reach the page's rows.
    for (int i = 0; i < 8; ++i)
        add_unit(policy, crop_corn, 10 + i, 1.0, 120, 116, 0.05);
    const crop_page_results page = show_crop_page(policy, crop_corn);
    for (const auto& row : page.rows)
        EXPECT_TRUE(row.has_value());
    EXPECT_EQ(page.rows[6]->total_premium, 245); // the seventh unit: 16.33 x 15 acres
}

TEST_F(CropResults, NoUnitsGiveEmptyRowsAndStoredAverages) {
    // With no soybean units, the averages line shows whatever the derived record already holds.
    policy.derived.aph_bar[crop_soybeans] = 0.25;
    policy.derived.yldbar[crop_soybeans] = 42;
    const crop_page_results page = show_crop_page(policy, crop_soybeans);
    for (const auto& row : page.rows)
        EXPECT_FALSE(row.has_value());
    EXPECT_FALSE(page.rate_summary_line.has_value());
    EXPECT_EQ(page.averages_line, "aph_bar=0.250000 yldbar=42.000000 sub=0.000000");
}

} // namespace
