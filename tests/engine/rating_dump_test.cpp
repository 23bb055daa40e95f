/*
 * Checks the text listing crop_copy_text builds for one crop of an Illinois policy holding the
 * example corn units. The listing has a table of terms X, coefficients B, their products and
 * running sums for the first unit, then the same table for the enterprise unit, then the coverage
 * and premium lines. lines_of splits the listing on CR LF and fails on a bare LF or an
 * unterminated last line, so every test also checks the line endings. The fixture sets unit and
 * enterprise coverage to 75 and a guarantee of price × 124 × 0.75 before any listing is made.
 */
#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/rate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fixtures;

// The listing's lines without their CR LF; fails on a bare LF.
std::vector<std::string> lines_of(const std::string& text) {
    // Walks the text one CR LF at a time. A tail with no CR LF records a failure and is dropped.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "unterminated last line";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        // A lone LF inside a piece means a line ended without a CR.
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "a line ends without CR";
        start = end + 2;
    }
    return lines;
}

class SingleCropDump : public ::testing::Test {
protected:
    SingleCropDump() : data(illinois_fixture()), policy(data) {
        add_corn_example_units(policy);
        policy.inputs.coverage_level[crop_corn] = 75;
        policy.inputs.enterprise_coverage_level[crop_corn] = 75;
        // This is the SRG the listing prints: 2.8 × 124 × 0.75 ≈ 260.4, so COV = SRG / (2.8 × 124)
        // shows 0.75.
        policy.derived.enterprise_guarantee_per_acre[crop_corn] = policy.inputs.price[crop_corn] * 124 * 0.75;
    }
    std::string listing(int crop_number) const {
        return crop_copy_text(policy.inputs, crop_number, data, *policy.alerts);
    }
    reference_data data;
    farm_policy policy;
};

TEST_F(SingleCropDump, WorkedExampleListing) {
    const std::string text = listing(crop_corn);
    const auto lines = lines_of(text);
    // Header, 15 terms, blank, header, 15 enterprise terms, blank, then two header-and-value
    // pairs: 38 lines.
    ASSERT_EQ(lines.size(), 1u + 15 + 1 + 1 + 15 + 1 + 2 + 2);
    EXPECT_EQ(lines[0], "Index\tX\tB\tX*B\tSum");
    // B shows the stored float in twelve decimals, while X*B and Sum are rounded to nine decimals
    // before being printed with twelve.
    EXPECT_EQ(lines[1], "1\t1.000000000000\t-0.077270001173\t-0.077270001000\t-0.077270001000");
    EXPECT_EQ(lines[2], "2\t0.045000000000\t0.756389975548\t0.034037549000\t-0.043232452000");
    EXPECT_EQ(lines[15], "15\t0.206896551724\t-0.012489999644\t-0.002584138000\t0.064845097000");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "Index\tX\tB\tX*B\tSum");
    EXPECT_EQ(lines[32], "15\t0.213793103448\t-0.012489999644\t-0.002670276000\t0.062644878000");
    EXPECT_EQ(lines[33], "");
    EXPECT_EQ(lines[34], "cbot\tYield_bar\tSRG\tCOV=SRG/(price_cbot*yield_bar)");
    // 260.399996 is 2.8 × 124 × 0.75 as single precision carries it.
    EXPECT_EQ(lines[35], "2.800000\t124.000000\t260.399996\t0.750000");
    EXPECT_EQ(lines[36], "Column Index\tPremium\tEnterprise Premium");
    EXPECT_EQ(lines[37], "0\t0.064800\t0.062600");
}

TEST_F(SingleCropDump, OptionUsesTheOddColumnInBothBlocks) {
    // With the harvest option both blocks read column 1 instead of 0, so their first term lines
    // match and the premium line names column 1.
    policy.inputs.harvest_guarantee[crop_corn] = true;
    const std::string text = listing(crop_corn);
    const auto lines = lines_of(text);
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[1], "1\t1.000000000000\t-0.094420000911\t-0.094420001000\t-0.094420001000");
    EXPECT_EQ(lines[18], lines[1]);
    EXPECT_EQ(lines[37].substr(0, 2), "1\t");
}

TEST_F(SingleCropDump, CropWithoutColumnHasOnlyTheClosingLines) {
    // Winter wheat has no column, so both term blocks are left out and the column index prints as
    // -1 with zero premiums.
    add_unit(policy, crop_winter_wheat, 100, 1.0, 60, 50, 0.05);
    const std::string text = listing(crop_winter_wheat);
    const auto lines = lines_of(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "cbot\tYield_bar\tSRG\tCOV=SRG/(price_cbot*yield_bar)");
    EXPECT_EQ(lines[4], "-1\t0.000000\t0.000000");
}

TEST_F(SingleCropDump, CropWithColumnButNoUnitsShowsTheEnterpriseBlockAndZeroPremium) {
    const std::string text = listing(crop_soybeans);
    const auto lines = lines_of(text);
    // With no units, the listing has a blank line, the enterprise block of header plus 15 terms, a
    // blank line, and the two closing pairs.
    ASSERT_EQ(lines.size(), 1u + 1 + 15 + 1 + 2 + 2);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Index\tX\tB\tX*B\tSum");
    // No units: every weighted figure is 0 and price x yldbar is 0, so the coverage shows 0.
    EXPECT_EQ(lines[19], "6.600000\t0.000000\t0.000000\t0.000000");
    // Soybeans read column 2 and, with no units, their premium prints as 0.
    EXPECT_EQ(lines[21].substr(0, 11), "2\t0.000000\t");
}

TEST_F(SingleCropDump, UnitBlockDescribesTheFirstUnitOnly) {
    const std::string before = listing(crop_corn);
    // A further corn unit leaves the unit block unchanged but moves the enterprise block's last
    // running sum.
    add_unit(policy, crop_corn, 10, 1.0, 200, 116, 0.09);
    const std::string after = listing(crop_corn);
    const auto a = lines_of(before);
    const auto b = lines_of(after);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i <= 15; ++i)
        EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_NE(a[32], b[32]);
}

TEST_F(SingleCropDump, AppendsOnEveryCall) {
    const std::string once = listing(crop_corn);
    // Each call returns its own listing, so appending twice gives two identical copies after the
    // head.
    std::string text = "head\r\n";
    text += listing(crop_corn);
    text += listing(crop_corn);
    EXPECT_EQ(text, "head\r\n" + once + once);
}

} // namespace
