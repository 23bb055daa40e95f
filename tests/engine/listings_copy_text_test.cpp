#include "fixtures.h"
#include "listings_test_lines.h"
#include "rating_helpers.h"

#include "model/farm_policy.h"
#include "rating/rate.h"
#include "rating/whole_farm_page_figures.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

namespace {

using listings_test::crlf_lines;
using listings_test::fields;

class WholeFarmCopy : public listings_test::whole_farm_example {
protected:
    void SetUp() override {
        whole_farm_example::SetUp();
        fixtures::show_whole_farm_page(policy); // the page was shown first
    }
};

TEST_F(WholeFarmCopy, ListsAll330TermsThenTheWholeFarmFigures) {
    const std::vector<std::string> lines =
        crlf_lines(whole_farm_copy_text(policy.inputs, policy.derived, data, alerts));
    ASSERT_EQ(lines.size(), 1u + 1u + 330u + 1u + 2u + 1u + 1u + 1u + 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Index\tX\tB\tX*B\tSum");
    // Only the constant term carries a coefficient in the fixture table.
    EXPECT_EQ(lines[2], c_format("1\t1.000000000000\t%.12lf\t0.043915946000\t0.043915946000",
                                 static_cast<double>(0.043915946f)));
    for (int i = 0; i < 330; ++i)
        EXPECT_EQ(fields(lines[2 + static_cast<std::size_t>(i)])[0], std::to_string(i + 1));
    EXPECT_EQ(fields(lines[331]).back(), "0.043915946000");

    const std::vector<std::string> tail(lines.begin() + 332, lines.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "",
                  "Column Index\tPremium",
                  "0\t0.043900",
                  "",
                  "Selected Guarantee Whole Farm\t70",
                  "",
                  "Selected Guarantee Whole Farm\t220.310000",
                  "Premium Whole Farm\t0.043900",
                  "Base Premium Whole Farm\t9.670000",
                  "Preventeded Planning Coverage\t1.000000",
                  "County Yield Used Bar\t116.000000\t38.000000\t0.000000\t0.000000\t0.000000\t0.000000",
              }));
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(WholeFarmCopy, CombinationWithoutColumnHasNoListingAndWarnsThreeTimes) {
    policy.inputs.state_fips = 8; // Colorado: Corn, Soybeans and Spring Wheat have no column
    policy.inputs.county_fips = 8001;
    fixtures::add_unit(policy, 3, 100, 1.0, 40, 35, 0.05);
    alerts.texts.clear();

    const std::vector<std::string> lines =
        crlf_lines(whole_farm_copy_text(policy.inputs, policy.derived, data, alerts));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Column Index\tPremium");
    EXPECT_EQ(lines[2], "-1\t0.000000");
    EXPECT_EQ(alerts.texts, std::vector<std::string>(3, "Invalid b value index -1"));
}

} // namespace
