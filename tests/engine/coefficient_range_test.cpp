#include "county/coefficient_range.h"
#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

// The fixture's Illinois table is the shipped one: compared with itself it is
// in range; one coefficient of 1e3 is named, and a whole table of them counted.
TEST(CoefficientRange, WarnsOfCoefficientsFarOutsideTheReference) {
    reference_data data = fixtures::illinois_fixture();
    const coefficient_table reference = *data.single_crop_table(17);
    EXPECT_EQ(coefficient_range_warnings(data, reference), std::vector<std::string>{});
    EXPECT_EQ(coefficient_range_warnings(data, shipped_illinois_single_crop_table()),
              std::vector<std::string>{});

    coefficient_table edited = reference;
    edited.values[3 * 4 + 2] = 1000.0f; // X index 3, column 2
    fixtures::set_single_crop_table(data, 17, edited);
    EXPECT_EQ(
        coefficient_range_warnings(data, reference),
        std::vector<std::string>{
            "single-crop B values of Illinois (17): 1 coefficient lies more than 10 times the largest of the "
            "Illinois table at the same X index, first X index 3, column 2: 1000 (the Illinois table's "
            "largest there is 0.03687); tables may differ, but one this far off can rate premiums above "
            "their liability"});

    fixtures::add_minnesota(data); // coefficients column + row / 1000
    const std::vector<std::string> minnesota = coefficient_range_warnings(data, reference, 27);
    ASSERT_EQ(minnesota.size(), 1u);
    EXPECT_NE(minnesota[0].find("Minnesota (27): 132 coefficients lie more than 10 times the largest of the "
                                "Illinois table at the same X index, first X index 0, column 1: 1 ("),
              std::string::npos)
        << minnesota[0];
}

} // namespace
