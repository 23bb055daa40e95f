#include "fixtures.h"
#include "listings_test_lines.h"

#include "model/farm_policy.h"
#include "rating/rate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using listings_test::crlf_lines;
using listings_test::fields;

using AcreageLoop = listings_test::whole_farm_example;

TEST_F(AcreageLoop, LoopsEachWholeFarmCropOnACopy) {
    const std::vector<std::string> lines =
        crlf_lines(acreage_loop_text(policy.inputs, policy.derived, data, alerts));

    const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "WARNING, No unit provided for crop SpringWheat; using defaults.",
                        "WARNING, No unit provided for crop Canola; using defaults.",
                        "WARNING, No unit provided for crop Sunflower; using defaults.",
                        "WARNING, No unit provided for crop Barley; using defaults.",
                        "WARNING, No unit provided for crop WinterWheat; using defaults.",
                        "State FIPS\t17",
                        "County\tAdams",
                    }));
    // Per whole-farm crop: blank, name, 7 crop lines, blank, header, 60 acreages.
    const std::size_t block = 2 + 7 + 2 + 60;
    ASSERT_EQ(lines.size(), 7 + 2 * block + 1);
    EXPECT_EQ(lines[8], "Corn");
    EXPECT_EQ(lines[9], "Crop\tCorn\tAcres\t*\tAPH Rate\t0.050000");
    EXPECT_EQ(lines[10], "Crop\tSoybeans\tAcres\t300.000000\tAPH Rate\t0.060000");
    EXPECT_EQ(lines[12], "Crop\tCanola\tAcres\t300.000000\tAPH Rate\t0.120000");
    EXPECT_EQ(lines[17], "Crop\tAcres\tPercent Liability\tPremium Rate Whole Farm");

    const std::vector<std::string> first = fields(lines[18]);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], "Corn");
    EXPECT_EQ(first[1], "10.000000");
    EXPECT_EQ(first[3], "0.043900"); // the fixture's constant whole-farm rate
    EXPECT_TRUE(first[3] == first[4] && first[4] == first[5]);
    EXPECT_EQ(fields(lines[18 + 59])[1], "2960.000000");
    EXPECT_EQ(lines[7 + block + 1], "Soybeans");
    EXPECT_EQ(lines[7 + block + 2], "Crop\tCorn\tAcres\t300.000000\tAPH Rate\t0.050000");
    EXPECT_EQ(lines.back(), "");

    // The policy itself keeps its units and acres.
    ASSERT_EQ(policy.inputs.units(1).count(), 2);
    EXPECT_EQ(policy.inputs.units(1).head()->acres, 100.0);
    EXPECT_EQ(policy.inputs.units(3).count(), 0);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(AcreageLoop, LiabilityShareGrowsWithTheLoopedCropsAcres) {
    const std::vector<std::string> lines =
        crlf_lines(acreage_loop_text(policy.inputs, policy.derived, data, alerts));
    std::vector<double> shares;
    for (std::size_t i = 18; i < 18 + 60; ++i)
        shares.push_back(std::stod(fields(lines[i])[2]));
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_LT(shares.front(), 0.2);
    EXPECT_GT(shares.back(), 0.8);
}

} // namespace
