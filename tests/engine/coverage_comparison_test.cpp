#include "fixtures.h"
#include "rating_helpers.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"
#include "text/rounding.h"

#include <gtest/gtest.h>

namespace {

// What the crop page shows at one level, summed over its rows.
struct page_sum {
    double acres = 0, liability = 0, premium = 0, subsidy = 0, producer_premium = 0;
};

page_sum crop_page_at(const farm_policy& policy, int crop, int level) {
    farm_policy page = policy;
    page.inputs.coverage_level[crop] = level;
    const crop_page_results results = fixtures::show_crop_page(page, crop);
    page_sum sum;
    std::size_t k = 0;
    for (const insurance_unit& unit : page.inputs.units(crop)) {
        const row_results& row = results.rows.at(k++).value();
        sum.acres += unit.acres * unit.share;
        sum.liability += row.revenue_guarantee * unit.acres * unit.share;
        sum.premium += row.total_premium;
        sum.subsidy += row.subsidy;
        sum.producer_premium += row.producer_premium;
    }
    return sum;
}

// The whole-farm page after choosing one level: a crop's enterprise level
// (crop 1..7) or the whole-farm level (crop 0).
whole_farm_page_row whole_farm_page_at(const farm_policy& policy, int crop, int level) {
    farm_policy page = policy;
    if (crop == 0)
        page.inputs.whole_farm_coverage_level = level;
    else
        page.inputs.enterprise_coverage_level[crop] = level;
    const whole_farm_page_figures figures = fixtures::show_whole_farm_page(page);
    return figures.rows[static_cast<std::size_t>(crop == 0 ? crop_count : crop - 1)];
}

void expect_per_100(const coverage_cell& cell) {
    ASSERT_TRUE(cell.premiums->producer_premium_per_100);
    EXPECT_EQ(*cell.premiums->producer_premium_per_100,
              round_to_places(cell.premiums->producer_premium / cell.guarantee * 100.0, 2));
}

// An enterprise or whole-farm cell holds what that row of the whole-farm page shows.
void expect_cell_shows(const coverage_cell& cell, const whole_farm_page_row& shown) {
    ASSERT_TRUE(cell.premiums);
    EXPECT_EQ(*cell.guarantee_per_acre, shown.guarantee_per_acre);
    EXPECT_EQ(*cell.premiums->premium_per_acre, shown.premium_per_acre);
    EXPECT_EQ(cell.premiums->premium, shown.total_premium.value());
    EXPECT_EQ(cell.premiums->subsidy, shown.subsidy);
    EXPECT_EQ(cell.premiums->producer_premium, shown.producer_premium);
    expect_per_100(cell);
}

void expect_every_cell_matches_the_pages(const farm_policy& policy) {
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    ASSERT_FALSE(comparison.crops.empty());
    for (const crop_coverage_table& table : comparison.crops) {
        const int crop = table.crop_number;
        for (const crop_coverage_row& row : table.rows) {
            SCOPED_TRACE(std::string(crop_display_name(crop)) + " at " + std::to_string(row.coverage_level));
            const page_sum page = crop_page_at(policy, crop, row.coverage_level);
            const coverage_cell& units = row.units;
            ASSERT_TRUE(units.premiums);
            EXPECT_EQ(units.insured_acres, page.acres);
            EXPECT_EQ(units.guarantee, round_to_places(page.liability, 0));
            EXPECT_EQ(*units.guarantee_per_acre, round_to_places(page.liability / page.acres, 2));
            EXPECT_EQ(units.premiums->premium, page.premium);
            EXPECT_EQ(units.premiums->subsidy, page.subsidy);
            EXPECT_EQ(units.premiums->producer_premium, page.producer_premium);
            EXPECT_EQ(*units.premiums->premium_per_acre, round_to_places(page.premium / page.acres, 2));
            expect_per_100(units);

            expect_cell_shows(row.enterprise, whole_farm_page_at(policy, crop, row.coverage_level));
        }
    }
    ASSERT_EQ(comparison.whole_farm.size(), 5u);
    for (const whole_farm_coverage_row& row : comparison.whole_farm) {
        SCOPED_TRACE("whole farm at " + std::to_string(row.coverage_level));
        expect_cell_shows(row.whole_farm, whole_farm_page_at(policy, 0, row.coverage_level));
    }
}

std::vector<int> levels_of(const crop_coverage_table& table) {
    std::vector<int> levels;
    for (const crop_coverage_row& row : table.rows)
        levels.push_back(row.coverage_level);
    return levels;
}

// Colorado's rates below 1, so every cell is shown.
reference_data comparison_fixture() {
    reference_data data = fixtures::multi_state_fixture();
    fixtures::scale_tables(data, 8, 1.0f / 1000.0f);
    return data;
}

class CoverageComparison : public ::testing::Test {
protected:
    reference_data data = comparison_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override { policy.alerts = &alerts; }

    // Colorado county 8001: Corn and Spring Wheat offer 80 and 85, Soybeans
    // and Winter Wheat do not.
    void load_colorado_farm(farm_policy& farm) {
        farm.inputs.state_fips = 8;
        farm.inputs.county_fips = 8001;
        farm.refresh_county_values();
        fixtures::add_unit(farm, crop_corn, 120, 1.0, 150, 100, 0.06);
        fixtures::add_unit(farm, crop_corn, 40, 0.5, 130, 100, 0.05).optional_unit = true;
        fixtures::add_unit(farm, crop_soybeans, 90, 1.0, 35, 30, 0.07);
        fixtures::add_unit(farm, crop_spring_wheat, 60, 1.0, 40, 35, 0.08).fn_or_fo_factor = 1.1;
        fixtures::add_unit(farm, crop_winter_wheat, 70, 1.0, 45, 40, 0.09).short_rate_factor = 0.9;
        farm.inputs.coverage_level = {{70, 80, 65, 65, 65, 65, 85}};
        farm.inputs.enterprise_coverage_level = {{65, 80, 70, 65, 65, 65, 75}};
        farm.inputs.whole_farm_coverage_level = 75;
    }
};

TEST_F(CoverageComparison, EveryCellIsWhatThePagesShowForThatChoice) {
    fixtures::load_whole_farm_example(policy);
    expect_every_cell_matches_the_pages(policy);
    farm_policy colorado(data);
    colorado.alerts = &alerts;
    load_colorado_farm(colorado);
    expect_every_cell_matches_the_pages(colorado);
}

TEST_F(CoverageComparison, WorkedIllinoisFiguresAndMarks) {
    fixtures::load_whole_farm_example(policy);
    policy.inputs.coverage_level[crop_corn] = 75;
    const std::vector<std::string> before_alerts = alerts.texts;
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    EXPECT_EQ(alerts.texts, before_alerts); // nothing reaches the document's sink

    ASSERT_EQ(comparison.crops.size(), 2u);
    const crop_coverage_table& corn = comparison.crops[0];
    EXPECT_EQ(corn.crop_number, crop_corn);
    EXPECT_EQ(levels_of(corn), (std::vector<int>{65, 70, 75, 80, 85}));
    const coverage_cell& enterprise_65 = corn.rows[0].enterprise;
    EXPECT_NEAR(*enterprise_65.guarantee_per_acre, 225.68, 0.005);
    EXPECT_EQ(*enterprise_65.premiums->premium_per_acre, 9.28);
    EXPECT_EQ(enterprise_65.premiums->premium, 1160);
    EXPECT_EQ(enterprise_65.premiums->subsidy, 685);
    EXPECT_EQ(enterprise_65.premiums->producer_premium, 475);
    EXPECT_TRUE(enterprise_65.chosen);
    EXPECT_TRUE(corn.rows[2].units.chosen);
    EXPECT_FALSE(corn.rows[0].units.chosen);

    const coverage_cell& farm_70 = comparison.whole_farm[1].whole_farm;
    EXPECT_EQ(comparison.whole_farm[1].coverage_level, 70);
    EXPECT_TRUE(farm_70.chosen);
    EXPECT_EQ(farm_70.insured_acres, 205);
    EXPECT_EQ(*farm_70.guarantee_per_acre, 220.31);
    EXPECT_EQ(farm_70.guarantee, 45164);
    EXPECT_EQ(*farm_70.premiums->premium_per_acre, 9.67);
    EXPECT_EQ(farm_70.premiums->premium, 1983);
    EXPECT_EQ(farm_70.premiums->subsidy, 1171);
    EXPECT_EQ(farm_70.premiums->producer_premium, 812);
    EXPECT_EQ(*farm_70.premiums->producer_premium_per_100, 1.80);

    // Exactly one lowest cell per table, and none lower than it.
    for (const crop_coverage_table& table : comparison.crops) {
        int marked = 0;
        double lowest = 1e9;
        double best = 1e9;
        for (const crop_coverage_row& row : table.rows)
            for (const coverage_cell* cell : {&row.units, &row.enterprise}) {
                best = std::min(best, *cell->premiums->producer_premium_per_100);
                if (cell->lowest) {
                    ++marked;
                    lowest = *cell->premiums->producer_premium_per_100;
                }
            }
        EXPECT_EQ(marked, 1);
        EXPECT_EQ(lowest, best);
    }
}

TEST_F(CoverageComparison, HighLevelsOnlyWhereTheCountyOffersThem) {
    load_colorado_farm(policy);
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    ASSERT_EQ(comparison.crops.size(), 4u);
    EXPECT_EQ(levels_of(comparison.crops[0]), (std::vector<int>{65, 70, 75, 80, 85})); // Corn
    EXPECT_EQ(levels_of(comparison.crops[1]), (std::vector<int>{65, 70, 75}));         // Soybeans
    EXPECT_EQ(levels_of(comparison.crops[2]), (std::vector<int>{65, 70, 75, 80, 85})); // Spring Wheat
    EXPECT_EQ(levels_of(comparison.crops[3]), (std::vector<int>{65, 70, 75}));         // Winter Wheat
    // Soybeans' own level 80 is not offered: no row of it is marked chosen.
    for (const crop_coverage_row& row : comparison.crops[1].rows)
        EXPECT_FALSE(row.units.chosen);
    EXPECT_EQ(comparison.whole_farm.size(), 5u);
}

TEST_F(CoverageComparison, LeavesThePolicyAsItWas) {
    load_colorado_farm(policy);
    const auto levels = policy.inputs.coverage_level;
    const auto enterprise_levels = policy.inputs.enterprise_coverage_level;
    compare_coverage(policy.inputs, *policy.data);
    EXPECT_EQ(policy.inputs.coverage_level, levels);
    EXPECT_EQ(policy.inputs.enterprise_coverage_level, enterprise_levels);
    EXPECT_EQ(policy.inputs.whole_farm_coverage_level, 75);
    EXPECT_EQ(policy.derived.enterprise_premium, (std::array<double, 7>{}));
}

TEST_F(CoverageComparison, MissingTablesGiveAbsentPremiumsWithTheReason) {
    struct variant {
        const char* name;
        bool single_crop;
        bool whole_farm;
        const char* crop_reason;
        const char* farm_reason;
    };
    const variant variants[] = {
        {"no tables", false, false,
         "No single-crop rating table for Illinois is loaded: premiums cannot be rated.",
         "No single-crop rating table for Illinois is loaded: premiums cannot be rated. No whole-farm rating "
         "table for Illinois is loaded: whole-farm premiums cannot be rated."},
        {"no whole-farm table", true, false, "",
         "No whole-farm rating table for Illinois is loaded: whole-farm premiums cannot be rated."},
    };
    for (const variant& v : variants) {
        SCOPED_TRACE(v.name);
        reference_data partial = fixtures::illinois_fixture();
        if (!v.single_crop)
            fixtures::set_single_crop_table(partial, 17, {});
        if (!v.whole_farm)
            fixtures::set_whole_farm_table(partial, 17, {});
        farm_policy farm(partial);
        farm.alerts = &alerts;
        fixtures::load_whole_farm_example(farm);

        const coverage_comparison comparison = compare_coverage(farm.inputs, *farm.data);
        ASSERT_EQ(comparison.crops.size(), 2u);
        for (const crop_coverage_table& table : comparison.crops)
            for (const crop_coverage_row& row : table.rows)
                for (const coverage_cell* cell : {&row.units, &row.enterprise}) {
                    EXPECT_EQ(cell->premiums.has_value(), v.single_crop);
                    EXPECT_EQ(cell->absent_reason, v.crop_reason);
                    EXPECT_GT(cell->guarantee, 0); // guarantees need no table
                    EXPECT_FALSE(cell->lowest && !cell->premiums);
                }
        ASSERT_EQ(comparison.whole_farm.size(), 5u);
        for (const whole_farm_coverage_row& row : comparison.whole_farm) {
            EXPECT_FALSE(row.whole_farm.premiums);
            EXPECT_EQ(row.whole_farm.absent_reason, v.farm_reason);
            EXPECT_GT(row.whole_farm.guarantee, 0);
        }
        EXPECT_EQ(comparison.notices.front(), v.single_crop ? v.farm_reason : v.crop_reason);
    }
}

TEST_F(CoverageComparison, OneCropHasNoWholeFarmTable) {
    fixtures::add_corn_example_units(policy);
    policy.inputs.crop_selected[crop_soybeans] = false;
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    EXPECT_EQ(comparison.crops.size(), 1u);
    EXPECT_TRUE(comparison.whole_farm.empty());
    EXPECT_FALSE(comparison.whole_farm_note.empty());
}

TEST_F(CoverageComparison, ChosenRecordsFollowThePolicysLevels) {
    load_colorado_farm(policy);
    std::vector<std::string> notices;
    std::vector<std::string> problems;
    const std::vector<coverage_record> records = chosen_records(policy.inputs, data, notices, problems);
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    // Corn units at 70 and enterprise at 65, as the comparison has them.
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].crop_number, crop_corn);
    EXPECT_EQ(records[0].structure, unit_structure::units);
    EXPECT_EQ(records[0].coverage_level, 70);
    EXPECT_EQ(records[0].cell.premiums->premium, comparison.crops[0].rows[1].units.premiums->premium);
    EXPECT_EQ(records[1].structure, unit_structure::enterprise);
    EXPECT_EQ(records[1].coverage_level, 65);
    EXPECT_EQ(records[1].cell.premiums->premium, comparison.crops[0].rows[0].enterprise.premiums->premium);
    // Soybeans at 80, which the county does not offer, is still rated as the page rates it.
    EXPECT_EQ(records[2].crop_number, crop_soybeans);
    EXPECT_EQ(records[2].coverage_level, 80);
    EXPECT_EQ(records.back().structure, unit_structure::whole_farm);
    EXPECT_EQ(records.back().coverage_level, 75);
    EXPECT_EQ(records.size(), 4u * 2u + 1u);
    EXPECT_TRUE(problems.empty());
}

void expect_refused(const coverage_cell& cell, const std::string& reason) {
    EXPECT_TRUE(cell.refused);
    EXPECT_FALSE(cell.premiums);
    EXPECT_FALSE(cell.guarantee_per_acre);
    EXPECT_FALSE(cell.lowest);
    EXPECT_NE(cell.absent_reason.find(reason), std::string::npos) << cell.absent_reason;
}

// An input no one can mean refuses the cells its pages would rate, with the
// reason: the crop's units cells, and every cell of the whole-farm page (the
// enterprise units and the whole farm), as the pages refuse them.
TEST_F(CoverageComparison, InputsThatCannotBeMeantRefuseTheirCells) {
    fixtures::load_whole_farm_example(policy);
    policy.inputs.units(crop_corn).head()->acres = -5.0;
    const std::string reason = "Crop Acres 1 01 = -5 is negative";

    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    ASSERT_EQ(comparison.crops.size(), 2u);
    for (const crop_coverage_table& table : comparison.crops)
        for (const crop_coverage_row& row : table.rows) {
            if (table.crop_number == crop_corn)
                expect_refused(row.units, reason);
            else
                EXPECT_TRUE(row.units.premiums && !row.units.refused);
            expect_refused(row.enterprise, reason);
        }
    ASSERT_EQ(comparison.whole_farm.size(), 5u);
    for (const whole_farm_coverage_row& row : comparison.whole_farm)
        expect_refused(row.whole_farm, reason);
    EXPECT_EQ(comparison.problems, std::vector<std::string>{reason});

    std::vector<std::string> notices;
    std::vector<std::string> problems;
    for (const coverage_record& record : chosen_records(policy.inputs, data, notices, problems))
        if (record.crop_number == crop_corn || record.structure != unit_structure::units)
            expect_refused(record.cell, reason);
    EXPECT_EQ(problems, std::vector<std::string>{reason});
}

// The comparison chooses every level itself, so a level no one can mean
// refuses only the policy as it stands; a figure too large to show refuses
// its cells at every level.
TEST_F(CoverageComparison, RefusedLevelsAndFiguresTooLargeToShow) {
    fixtures::load_whole_farm_example(policy);
    policy.inputs.coverage_level[crop_corn] = 2000000000;
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    EXPECT_TRUE(comparison.problems.empty());
    for (const crop_coverage_row& row : comparison.crops[0].rows)
        EXPECT_TRUE(row.units.premiums && !row.units.chosen);
    std::vector<std::string> notices;
    std::vector<std::string> problems;
    const std::vector<coverage_record> records = chosen_records(policy.inputs, data, notices, problems);
    expect_refused(
        records.at(0).cell,
        "Coverage 1 = 2000000000 is not a coverage level (levels are whole percents: 75 means 75%)");
    EXPECT_TRUE(records.at(2).cell.premiums); // Soybeans' units as they stand

    policy.inputs.coverage_level[crop_corn] = 75;
    policy.inputs.price[crop_corn] = 1e300;
    const coverage_comparison huge = compare_coverage(policy.inputs, *policy.data);
    for (const crop_coverage_row& row : huge.crops[0].rows)
        expect_refused(row.units, "Corn unit 1: the revenue guarantee is too large to show");
    for (const crop_coverage_row& row : huge.crops[1].rows)
        EXPECT_TRUE(row.units.premiums && !row.units.refused);
    EXPECT_FALSE(huge.problems.empty());
}

} // namespace
