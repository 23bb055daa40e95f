#include "fixtures.h"
#include "listings_test_lines.h"
#include "rating_helpers.h"

#include "model/farm_policy.h"
#include "model/policy_input_check.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using listings_test::crlf_lines;
using listings_test::fields;

using CombinationTest = listings_test::whole_farm_example;

// Header, then seven rows per crop and seven whole-farm rows.
constexpr std::size_t table_lines = 1 + 7 * 7 + 7;

TEST_F(CombinationTest, CornAndSoybeansPatternShowsTheWorkedFigures) {
    const std::vector<std::string> lines =
        crlf_lines(combination_test_text(policy.inputs, policy.derived, 48, 48, data, alerts));
    ASSERT_EQ(lines.size(), 2 + table_lines);
    EXPECT_EQ(lines[0], "State FIPS\t17");
    EXPECT_EQ(lines[1], "County\tAdams");
    EXPECT_EQ(lines[2], "\t\tRR0000");

    const double corn_mean_yield = 124.0;
    const double corn_price = policy.inputs.price[crop_corn];
    const std::vector<std::string> corn(lines.begin() + 3, lines.begin() + 10);
    EXPECT_EQ(corn,
              (std::vector<std::string>{
                  "Corn Enterprise\tARG Minimum\t225.68",
                  c_format("\tARG Maximum\t%.2f", static_cast<double>(0.85f) * corn_mean_yield * corn_price),
                  "\tGuarantee\t225.68",
                  "\tBase Premium\t9.28",
                  "\tTotal Premium\t1160",
                  "\tZavo Subsidy\t685",
                  "\tProducer Premium\t475",
              }));
    EXPECT_EQ(lines[10], "Soybeans Enterprise\tARG Minimum\t171.60");
    EXPECT_EQ(lines[17], "Spring Wheat Enterprise\tARG Minimum\t0.00"); // not rated: zeros
    EXPECT_EQ(lines[21], "\tTotal Premium\t0");

    const std::vector<std::string> whole_farm(lines.begin() + 52, lines.end());
    EXPECT_EQ(whole_farm, (std::vector<std::string>{
                              "Whole Farm\tARG Minimum\t204.58",
                              "\tARG Maximum\t267.52",
                              "\tGuarantee\t220.31",
                              "\tBase Premium\t9.67",
                              "\tTotal Premium\t1983",
                              "\tZavo Subsidy\t1171",
                              "\tProducer Premium\t812",
                          }));
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(CombinationTest, PatternsWithoutColumnGiveEmptyCells) {
    policy.inputs.harvest_guarantee_whole_farm = true;
    const std::vector<std::string> lines =
        crlf_lines(combination_test_text(policy.inputs, policy.derived, 47, 49, data, alerts));
    ASSERT_EQ(lines.size(), 2 + table_lines);
    EXPECT_EQ(lines[2], "\t\tC0CCCC\tCC0000\tCC000C");
    // Only 48 (Corn and Soybeans) has a column in Illinois; 49 adds Barley,
    // which the county lacks, so it rates as Corn and Soybeans too.
    const std::vector<std::string> cells = fields(lines[3]);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(cells[3], "225.68");
    EXPECT_EQ(cells[4], "225.68");
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(CombinationTest, FirstAfterLastGivesLabelsOnly) {
    const std::vector<std::string> lines =
        crlf_lines(combination_test_text(policy.inputs, policy.derived, 10, 9, data, alerts));
    ASSERT_EQ(lines.size(), 2 + table_lines);
    EXPECT_EQ(lines[2], "\t");
    EXPECT_EQ(lines[3], "Corn Enterprise\tARG Minimum");
    EXPECT_EQ(lines.back(), "\tProducer Premium");
}

TEST_F(CombinationTest, RangeEndingAtTheLargestPatternStops) {
    const int top = std::numeric_limits<int>::max();
    const std::vector<std::string> lines =
        crlf_lines(combination_test_text(policy.inputs, policy.derived, top - 1, top, data, alerts));
    ASSERT_EQ(lines.size(), 2 + table_lines);
    EXPECT_EQ(lines[2], "\t\tRRRRR0\tRRRRRR"); // only the six lowest bits name crops
}

// The patterns tick crops the user left unticked, so those crops' inputs are
// checked when a pattern rates them, and only then.
TEST_F(CombinationTest, PatternsCheckTheCropsTheyTick) {
    policy.inputs.crop_selected[crop_corn] = false;
    policy.inputs.units(crop_corn).head()->acres = -100.0;
    struct case_row {
        int first, last;
        std::size_t problems;
    };
    const int top = std::numeric_limits<int>::max();
    for (const case_row c :
         {case_row{16, 16, 0}, case_row{48, 48, 1}, case_row{1, 63, 1}, case_row{10, 9, 0},
          case_row{64 + 16, 64 + 16, 0}, case_row{64 + 32, 64 + 32, 1}, case_row{top - 1, top, 1}}) {
        const std::vector<input_problem> problems =
            combination_test_input_problems(policy.inputs, data, c.first, c.last);
        ASSERT_EQ(problems.size(), c.problems) << c.first << ".." << c.last;
        if (c.problems == 1) {
            EXPECT_EQ(problems.front().text, "Crop Acres 1 01 = -100 is negative");
        }
    }
    // Ticked, Corn's inputs refuse every range, as they refuse the page.
    policy.inputs.crop_selected[crop_corn] = true;
    EXPECT_EQ(combination_test_input_problems(policy.inputs, data, 16, 16).size(), 1u);
}

} // namespace
