#include "county/reference_data.h"
#include "model/farm_policy.h"
#include "rating/whole_farm_labels.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternLabel, OneCharacterPerCropFromCornToBarley) {
    struct label_case {
        int pattern;
        bool harvest_flag;
        const char* label;
    };
    const label_case cases[] = {
        {48, false, "RR0000"}, {48, true, "CC0000"}, {63, false, "RRRRRR"}, {5, true, "000C0C"},
        {1, false, "00000R"},  {32, true, "C00000"}, {64, false, "000000"}, {127, true, "CCCCCC"},
    };
    for (const label_case& c : cases)
        EXPECT_EQ(pattern_label(c.pattern, c.harvest_flag), c.label) << c.pattern;
}

TEST(WholeFarmColumnLabel, NamesTheTickedCropsAndTheRegionOrState) {
    const reference_data no_tables;
    farm_policy policy(no_tables);
    const auto tick_only = [&policy](std::initializer_list<int> crops) {
        policy.crop_selected.fill(false);
        for (int c : crops)
            policy.crop_selected[c] = true;
    };

    policy.state_fips = 19;
    tick_only({1, 2});
    EXPECT_EQ(whole_farm_column_label(policy, false, false), "IARR0000");

    policy.state_fips = 27;
    tick_only({1, 2, 3});
    policy.harvest_guarantee_whole_farm = true;
    EXPECT_EQ(whole_farm_column_label(policy, false, true), "MN-NCCC000");
    EXPECT_EQ(whole_farm_column_label(policy, true, false), "MN-SCCC000");

    policy.state_fips = 46;
    policy.harvest_guarantee_whole_farm = false;
    tick_only({3, 6, 7}); // Winter Wheat has no place in the label
    EXPECT_EQ(whole_farm_column_label(policy, true, false), "SD-E00R00R");
    EXPECT_EQ(whole_farm_column_label(policy, false, true), "SD-W00R00R");
}

} // namespace
