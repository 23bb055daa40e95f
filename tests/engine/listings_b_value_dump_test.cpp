#include "fixtures.h"
#include "listings_test_lines.h"

#include "model/farm_policy.h"
#include "rating/rate.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using listings_test::crlf_lines;
using listings_test::fields;

struct whole_farm_part {
    std::vector<std::string> numbers; // column + 1, in walk order
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> rows;
};

// The whole-farm block of a dump: two header rows and 330 value rows.
whole_farm_part whole_farm_part_of(const std::vector<std::string>& lines) {
    const auto start = std::find(lines.begin(), lines.end(), "Whole Farm B Values");
    whole_farm_part part;
    if (start == lines.end() || lines.end() - start != 1 + 2 + 330)
        return part;
    part.numbers = fields(start[1]);
    part.labels = fields(start[2]);
    for (int i = 0; i < 330; ++i)
        part.rows.push_back(fields(start[3 + i]));
    return part;
}

class BValueDump : public ::testing::Test {
protected:
    reference_data data = fixtures::multi_state_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override { policy.alerts = &alerts; }

    whole_farm_part dump_of(int state_fips, int county_fips) {
        policy.inputs.state_fips = state_fips;
        policy.inputs.county_fips = county_fips;
        return whole_farm_part_of(crlf_lines(b_value_dump_text(policy.inputs, policy.derived, data, alerts)));
    }
};

TEST_F(BValueDump, ListsEveryNorthDakotaColumnOnceWithItsValues) {
    // County 5 lacks Canola; the walk still lists the Canola columns.
    const whole_farm_part part = dump_of(38, 5);
    ASSERT_EQ(part.numbers.size(), 1u + 114u);
    std::vector<int> columns;
    for (std::size_t k = 1; k < part.numbers.size(); ++k)
        columns.push_back(std::stoi(part.numbers[k]));
    std::vector<int> sorted = columns;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(114);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);

    EXPECT_EQ(part.labels[1], "NDRRRRRR"); // pattern 63 first
    EXPECT_EQ(part.labels[2], "NDCCCCCC");
    EXPECT_EQ(part.rows[0][0], "1");
    EXPECT_EQ(part.rows[329][0], "330");
    for (std::size_t k = 1; k < part.numbers.size(); k += 17)
        EXPECT_EQ(part.rows[6][k],
                  c_format("%lg", static_cast<double>(fixtures::test_coefficient(6, columns[k - 1] - 1))))
            << part.numbers[k];
}

TEST_F(BValueDump, ColumnCountsAndLabelsByState) {
    const whole_farm_part minnesota = dump_of(27, 5);
    ASSERT_EQ(minnesota.labels.size(), 1u + 16u);
    for (std::size_t k = 1; k <= 16; ++k)
        EXPECT_EQ(minnesota.labels[k].substr(0, 4), k <= 8 ? "MN-S" : "MN-N") << k;

    const whole_farm_part illinois = dump_of(17, 1);
    EXPECT_EQ(illinois.numbers, (std::vector<std::string>{"", "1", "2"}));
    EXPECT_EQ(illinois.labels, (std::vector<std::string>{"", "ILRR0000", "ILCC0000"}));
    EXPECT_EQ(illinois.rows[0], (std::vector<std::string>{"1", c_format("%lg", 0.043915946f), "0.0626069"}));

    const whole_farm_part south_dakota = dump_of(46, 7);
    ASSERT_EQ(south_dakota.labels.size(), 1u + 16u);
    EXPECT_EQ(south_dakota.labels[1].substr(0, 4), "SD-W");
    EXPECT_EQ(south_dakota.labels[16].substr(0, 4), "SD-E");
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(BValueDump, SingleCropTableAndThePolicyUntouched) {
    policy.inputs.state_fips = 17;
    policy.inputs.crop_selected[crop_corn] = false;
    const std::vector<std::string> lines =
        crlf_lines(b_value_dump_text(policy.inputs, policy.derived, data, alerts));
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(lines[0], "Single Crop B Values for Illinois");
    EXPECT_EQ(lines[1], "1\t-0.07727\t-0.09442\t-0.06656\t-0.06977\t");
    EXPECT_EQ(lines[15], "15\t-0.01249\t-0.02682\t-0.02219\t-0.03377\t");
    EXPECT_EQ(lines[16], "");
    EXPECT_FALSE(policy.inputs.crop_selected[crop_corn]);
    EXPECT_FALSE(policy.inputs.harvest_guarantee_whole_farm);
}

} // namespace
