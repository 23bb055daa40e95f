// Which figures the loaded data can rate, and how the missing pieces are named.

#include "county/state_table.h"
#include "fixtures.h"
#include "rating/rating_availability.h"

#include <gtest/gtest.h>

namespace {

using missing = std::vector<missing_rating_data>;

reference_data without(reference_data data, int state_fips, bool single_crop, bool whole_farm) {
    const auto slot = static_cast<std::size_t>(state_slot(state_fips));
    if (single_crop)
        data.single_crop[slot] = {};
    if (whole_farm)
        data.whole_farm[slot] = {};
    return data;
}

} // namespace

TEST(RatingAvailability, WhatEachFigureNeeds) {
    const reference_data complete = fixtures::multi_state_fixture();
    const reference_data minnesota = fixtures::minnesota_without_tables_fixture();
    struct row {
        const char* name;
        reference_data data;
        int state;
        int county;
        bool crop_premiums;
        bool whole_farm_premium;
        missing crop_page;
        missing whole_farm_page;
    };
    const row rows[] = {
        {"complete", complete, 17, 1, true, true, {}, {}},
        {"no single-crop table",
         without(complete, 27, true, false),
         27,
         5,
         false,
         false,
         {missing_rating_data::single_crop_table},
         {missing_rating_data::single_crop_table}},
        {"no whole-farm table",
         without(complete, 17, false, true),
         17,
         1,
         true,
         false,
         {},
         {missing_rating_data::whole_farm_table}},
        {"Indiana reads Illinois's whole-farm table",
         without(complete, 17, false, true),
         18,
         18001,
         false,
         false,
         {missing_rating_data::single_crop_table},
         {missing_rating_data::single_crop_table, missing_rating_data::whole_farm_table}},
        {"Minnesota county with yields, no tables",
         minnesota,
         27,
         5,
         false,
         false,
         {missing_rating_data::single_crop_table},
         {missing_rating_data::single_crop_table, missing_rating_data::whole_farm_table}},
        {"Minnesota county without yields, no tables",
         minnesota,
         27,
         1,
         false,
         false,
         {missing_rating_data::county_yields, missing_rating_data::single_crop_table},
         {missing_rating_data::county_yields, missing_rating_data::single_crop_table,
          missing_rating_data::whole_farm_table}},
        {"Illinois without its whole-farm table",
         without(complete, 17, false, true),
         17,
         1,
         true,
         false,
         {},
         {missing_rating_data::whole_farm_table}},
        {"unknown county: a wrong input, not missing data", complete, 17, 17001, true, true, {}, {}},
    };
    for (const row& r : rows) {
        const rating_availability availability = rating_availability_of(r.data, r.state, r.county);
        EXPECT_EQ(availability.crop_premiums(), r.crop_premiums) << r.name;
        EXPECT_EQ(availability.whole_farm_premium(), r.whole_farm_premium) << r.name;
        EXPECT_EQ(missing_for_crop_page(availability), r.crop_page) << r.name;
        EXPECT_EQ(missing_for_whole_farm_page(availability), r.whole_farm_page) << r.name;
    }
}

TEST(RatingAvailability, NoticeNamesWhatIsMissingAndWhatToDo) {
    // Minnesota without tables (Aitkin without yields); Illinois without its
    // whole-farm table, which Indiana reads too.
    reference_data data = fixtures::minnesota_without_tables_fixture();
    fixtures::add_illinois(data);
    data = without(data, 17, false, true);
    const rating_availability minnesota = rating_availability_of(data, 27, 5);
    EXPECT_EQ(missing_data_line(data, minnesota, missing_for_crop_page(minnesota),
                                "File > Rating Data\u2026 loads one.",
                                "File > Rating Data\u2026 loads them."),
              "No single-crop rating table for Minnesota is loaded: premiums cannot be rated. "
              "File > Rating Data\u2026 loads one.");

    const rating_availability aitkin = rating_availability_of(data, 27, 1);
    EXPECT_EQ(missing_data_line(data, aitkin, missing_for_crop_page(aitkin), "one.", "them."),
              "No county yields for Aitkin, Minnesota are loaded: premiums cannot be rated. "
              "No single-crop rating table for Minnesota is loaded: premiums cannot be rated. them.");

    const rating_availability indiana = rating_availability_of(data, 18, 18001);
    EXPECT_EQ(
        missing_data_text(data, indiana, missing_rating_data::whole_farm_table),
        "no whole-farm rating table for Indiana (it reads Illinois's) is loaded: whole-farm premiums cannot "
        "be rated");

    const rating_availability illinois = rating_availability_of(data, 17, 1);
    EXPECT_EQ(missing_data_line(data, illinois, missing_for_crop_page(illinois), "one.", "them."), "");
}
