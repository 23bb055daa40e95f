#include "county/crops.h"
#include "fixtures.h"
#include "model/farm_policy.h"
#include "rating/checked_pages.h"

#include <gtest/gtest.h>

namespace {

// Tables whose constant term alone is `rate`: every premium rate is then
// `rate`, whatever the unit.
reference_data illinois_rating_at(float single_crop_rate, float whole_farm_rate) {
    reference_data data = fixtures::illinois_fixture();
    fixtures::set_single_crop_table(data, 17, fixtures::make_table(15, 4, [&](int row, int) {
                                        return row == 0 ? single_crop_rate : 0.0f;
                                    }));
    fixtures::set_whole_farm_table(data, 17, fixtures::make_table(330, 2, [&](int row, int) {
                                       return row == 0 ? whole_farm_rate : 0.0f;
                                   }));
    return data;
}

// A rate above 1 asks more than the liability: the figure is refused with the
// table in use named; a rate of 1 is still a premium.
TEST(CheckedRate, RatesAboveOneAreRefusedNamingTheTable) {
    {
        const reference_data data = illinois_rating_at(1000.0f, 0.05f);
        farm_policy policy(data);
        fixtures::load_whole_farm_example(policy);
        const checked_crop_page corn =
            rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
        EXPECT_TRUE(corn.rated);
        ASSERT_EQ(corn.problems.size(), 3u);
        EXPECT_EQ(corn.problems[0],
                  "Corn unit 1: the premium rate 1000.0000 is above 1, a premium larger than the "
                  "liability; the single-crop table of Illinois (17) in use cannot give it "
                  "(check it with zavo data-check)");
        EXPECT_FALSE(corn.results.rows[0] || corn.results.rows[1]);
        EXPECT_FALSE(corn.results.rate_summary_line);

        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
        EXPECT_EQ(farm.problems,
                  (std::vector<std::string>{
                      "Corn: the premium rate 1000.0000 is above 1, a premium larger than the "
                      "liability; the single-crop table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                      "Soybeans: the premium rate 1000.0000 is above 1, a premium larger than the "
                      "liability; the single-crop table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                      // raised to the minimum rate formed from the crops' rates
                      "Whole Farm: the premium rate 500.0000 is above 1, a premium larger than "
                      "the liability; the single-crop table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                  }));
        EXPECT_TRUE(farm.figures.crop_row(crop_corn).blank);
        EXPECT_TRUE(farm.figures.farm_row().blank);
    }
    {
        const reference_data data = illinois_rating_at(1.0f, 1000.0f);
        farm_policy policy(data);
        fixtures::load_whole_farm_example(policy);
        const checked_crop_page corn =
            rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
        EXPECT_EQ(corn.problems, std::vector<std::string>{});
        EXPECT_TRUE(corn.results.rows[0]);

        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
        EXPECT_EQ(farm.problems,
                  (std::vector<std::string>{
                      "Whole Farm: the premium rate 1000.0000 is above 1, a premium larger than "
                      "the liability; the whole-farm table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                  }));
        EXPECT_TRUE(farm.figures.farm_row().blank);
        EXPECT_FALSE(farm.figures.crop_row(crop_corn).blank);
    }
}

} // namespace
