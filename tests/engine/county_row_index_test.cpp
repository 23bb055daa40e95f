// County lookups go through an index of each state's rows by code; it must
// give the row a scan of the list gives, whatever happened to the list.
#include "county/county_lookup.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/farm_policy.h"
#include "rating/rating_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int scanned_row(const reference_data& data, int state_fips, int county_fips) {
    const auto& counties = data.counties[static_cast<std::size_t>(state_slot(state_fips))];
    for (std::size_t row = 0; row < counties.size(); ++row)
        if (counties[row].county_fips == county_fips)
            return static_cast<int>(row);
    return -1;
}

county_record county_with_code(int code) {
    county_record county;
    county.county_fips = code;
    county.name = "County " + std::to_string(code);
    county.county_yield = {{100.0f + static_cast<float>(code), 30.0f, 0, 0, 0, 0, 0}};
    return county;
}

std::vector<county_record>& illinois_rows(reference_data& data) {
    return data.counties[static_cast<std::size_t>(state_slot(17))];
}

TEST(CountyRowIndex, BuiltInTablesFindEveryCodeWhereAScanDoes) {
    const reference_data& data = builtin_reference_data();
    for (const rated_state& state : rated_states()) {
        const auto& counties = data.counties[static_cast<std::size_t>(state_slot(state.state_fips))];
        std::vector<int> codes{0, -1, 1, 999, 1000, state.state_fips * 1000, state.state_fips * 1000 + 1};
        for (const county_record& county : counties) {
            codes.push_back(county.county_fips);
            codes.push_back(county.county_fips + 1);
        }
        for (int code : codes)
            EXPECT_EQ(find_county_row(data, state.state_fips, code),
                      scanned_row(data, state.state_fips, code))
                << state.name << " " << code;
    }
    EXPECT_EQ(find_county_row(data, 99, 1), -1); // not a rated state
}

TEST(CountyRowIndex, FollowsAListChangedAfterItsFirstLookup) {
    reference_data data;
    illinois_rows(data) = {county_with_code(5), county_with_code(3)};
    EXPECT_EQ(find_county_row(data, 17, 3), 1);
    EXPECT_EQ(find_county_row(data, 17, 7), -1);

    illinois_rows(data).push_back(county_with_code(7)); // grown
    EXPECT_EQ(find_county_row(data, 17, 7), 2);

    illinois_rows(data)[0].county_fips = 9; // changed in place
    EXPECT_EQ(find_county_row(data, 17, 5), -1);
    EXPECT_EQ(find_county_row(data, 17, 9), 0);

    illinois_rows(data).push_back(county_with_code(3)); // a code twice: the first row answers
    EXPECT_EQ(find_county_row(data, 17, 3), 1);

    const reference_data copy = data; // a copy indexes its own rows
    EXPECT_EQ(find_county_row(copy, 17, 7), 2);
    EXPECT_EQ(lookup_county_values(copy, 17, 7).county_yield[crop_corn], 107.0);
}

TEST(CountyRowIndex, PolicyLooksTheCountyUpAgainWhenItMoves) {
    reference_data data;
    illinois_rows(data) = {county_with_code(1), county_with_code(3)};
    farm_policy policy(data);
    // The corn yield a rating of the policy reads.
    const auto corn_yield = [&policy] {
        return frame_of(policy.inputs, *policy.data, *policy.alerts).place.county.county_yield[crop_corn];
    };
    EXPECT_EQ(corn_yield(), 101.0);
    policy.inputs.county_fips = 3;
    EXPECT_EQ(corn_yield(), 103.0);
    policy.inputs.state_fips = 18; // Indiana has no rows here
    EXPECT_EQ(corn_yield(), 0.0);
    policy.inputs.state_fips = 17;
    EXPECT_EQ(corn_yield(), 103.0);

    reference_data other;
    illinois_rows(other) = {county_with_code(3)};
    other.counties[static_cast<std::size_t>(state_slot(17))][0].county_yield[crop_corn] = 250.0f;
    policy.data = &other; // a new data set: the same county reads its values there
    EXPECT_EQ(corn_yield(), 250.0);
}

} // namespace
