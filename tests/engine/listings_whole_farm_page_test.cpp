#include "fixtures.h"
#include "rating_helpers.h"

#include "model/farm_policy.h"
#include "rating/whole_farm_page_figures.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using row_texts = std::array<std::string, 5>;

class WholeFarmPage : public ::testing::Test {
protected:
    reference_data data = fixtures::multi_state_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override { policy.alerts = &alerts; }
};

TEST_F(WholeFarmPage, ShowsTheWorkedIllinoisExample) {
    fixtures::load_whole_farm_example(policy);
    const whole_farm_page_figures figures = fixtures::show_whole_farm_page(policy);

    const std::array<std::pair<const char*, row_texts>, 8> expected{{
        {"Corn", {"225.68", "9.28", "1,160", "685", "475"}},
        {"Soybeans", {"171.60", "9.80", "784", "463", "321"}},
        {"Spring Wheat", {"0.00", "0.00", "", "0", "0"}}, // not offered in the county
        {"Canola", {"0.00", "0.00", "", "0", "0"}},
        {"Sunflower", {"0.00", "0.00", "", "0", "0"}},
        {"Barley", {"0.00", "0.00", "", "0", "0"}},
        {"Winter Wheat", {"0.00", "0.00", "", "0", "0"}},
        {"Whole Farm", {"220.31", "9.67", "1,983", "1,171", "812"}},
    }};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(figures.rows[r].label, expected[r].first);
        EXPECT_EQ(whole_farm_page_row_texts(figures.rows[r]), expected[r].second) << expected[r].first;
    }
    EXPECT_EQ(figures.limited_line, "");
    EXPECT_EQ(figures.status_line, "0 covwf=70 subwf=0.000000 aph=0.043200,0.054000,0.000000 "
                                   "per=0.672700,0.327300,0.000000 net=125.000000,80.000000,0.000000");
    EXPECT_TRUE(alerts.texts.empty());

    policy.inputs.harvest_guarantee_whole_farm = true;
    EXPECT_EQ(fixtures::show_whole_farm_page(policy).status_line.substr(0, 9), "1 covwf=7");
}

// A unit of one crop rates at 0, which is no free coverage: its premiums are
// empty, with the reason, and the rate stays 0 where the listings show it.
TEST_F(WholeFarmPage, SingleWholeFarmCropHasNoPremiumNoLimitAndNoMessage) {
    fixtures::load_whole_farm_example(policy);
    policy.inputs.crop_selected[crop_soybeans] = false; // Corn alone
    const whole_farm_page_figures figures = fixtures::show_whole_farm_page(policy);

    EXPECT_EQ(whole_farm_page_row_texts(figures.rows[7]), (row_texts{"243.04", "", "", "", ""}));
    EXPECT_EQ(figures.missing_data, std::vector<missing_rating_data>{missing_rating_data::whole_farm_crops});
    EXPECT_EQ(figures.results.premium_rate, 0.0);
    EXPECT_EQ(whole_farm_page_row_texts(figures.rows[0]),
              (row_texts{"225.68", "9.28", "1,160", "685", "475"}));
    EXPECT_EQ(whole_farm_page_row_texts(figures.rows[1])[2], ""); // Soybeans unticked: not rated
    EXPECT_EQ(figures.limited_line, "");
    EXPECT_EQ(figures.status_line.substr(0, 9), "-1 covwf=");
    EXPECT_NE(figures.status_line.find("net=125.000000,0.000000,0.000000"), std::string::npos);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmPage, CombinationWithoutColumnIsLimitedAndWarnsTwice) {
    // Colorado rates only Corn with Soybeans as a whole farm; three crops have no column.
    policy.inputs.state_fips = 8;
    policy.inputs.county_fips = 8001;
    for (int c = 1; c <= 3; ++c)
        fixtures::add_unit(policy, c, 100, 1.0, 40, 35, 0.05);
    const whole_farm_page_figures figures = fixtures::show_whole_farm_page(policy);

    ASSERT_TRUE(figures.results.rate_limited);
    EXPECT_GT(figures.results.premium_rate, 0.0);
    // The limited rate first, then the fresh regression rate, which is 0.
    EXPECT_EQ(figures.limited_line, c_format("Limited %.3f->0.000", figures.results.premium_rate));
    EXPECT_EQ(alerts.texts,
              (std::vector<std::string>{"Invalid b value index -1", "Invalid b value index -1"}));
    EXPECT_EQ(figures.status_line.substr(0, 9), "-1 covwf=");
}

} // namespace
