/*
 * Checks round_to_places against hand-worked cases of its rule: scale, then round up when the
 * fraction exceeds 0.49999 and down otherwise. Also checks the crop name lookups, including the
 * empty names for 0 and 8.
 */
#include "county/crops.h"
#include "text/rounding.h"

#include <gtest/gtest.h>

namespace {

struct rounding_case {
    double x;
    int places;
    double expected;
};

TEST(RoundToPlaces, FollowsTheThresholdRule) {
    const rounding_case cases[] = {
        {1.005, 2, 1.01}, // 100.49999999999999 has a fraction above 0.49999
        {2.499995, 0, 3.0},        {2.49998, 0, 2.0}, {-2.5, 0, -2.0},          {-2.6, 0, -3.0},
        {123.456789, 4, 123.4568}, {2.5, -1, 3.0},    {0.064845097, 4, 0.0648},
    };
    for (const auto& c : cases)
        EXPECT_EQ(round_to_places(c.x, c.places), c.expected) << c.x << " at " << c.places;
}

// A negative place count scales by 1, the same as zero places.
TEST(RoundToPlaces, NegativePlacesActAsZero) {
    for (double x : {0.4, 1.49999, 7.5, -3.2, 1234.5678})
        EXPECT_EQ(round_to_places(x, -1), round_to_places(x, 0)) << x;
}

TEST(CropNames, DisplayAndCompact) {
    EXPECT_EQ(crop_display_name(3), "Spring Wheat");
    EXPECT_EQ(crop_compact_name(3), "SpringWheat");
    EXPECT_EQ(crop_compact_name(7), "WinterWheat");
    EXPECT_EQ(crop_display_name(1), "Corn");
    EXPECT_TRUE(crop_display_name(0).empty());
    EXPECT_TRUE(crop_compact_name(8).empty());
}

} // namespace
