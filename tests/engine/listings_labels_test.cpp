#include "model/policy_inputs.h"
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
    policy_inputs inputs;
    const auto tick_only = [&inputs](std::initializer_list<int> crops) {
        inputs.crop_selected.fill(false);
        for (int c : crops)
            inputs.crop_selected[c] = true;
    };

    inputs.state_fips = 19;
    tick_only({1, 2});
    EXPECT_EQ(whole_farm_column_label(inputs, region::none), "IARR0000");

    inputs.state_fips = 27;
    tick_only({1, 2, 3});
    inputs.harvest_guarantee_whole_farm = true;
    EXPECT_EQ(whole_farm_column_label(inputs, region::minnesota_north), "MN-NCCC000");
    EXPECT_EQ(whole_farm_column_label(inputs, region::minnesota_south), "MN-SCCC000");

    inputs.state_fips = 46;
    inputs.harvest_guarantee_whole_farm = false;
    tick_only({3, 6, 7}); // Winter Wheat has no place in the label
    EXPECT_EQ(whole_farm_column_label(inputs, region::south_dakota_east), "SD-E00R00R");
    EXPECT_EQ(whole_farm_column_label(inputs, region::south_dakota_west), "SD-W00R00R");
}

} // namespace
