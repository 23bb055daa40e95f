// Which figures the loaded data can rate, and how the missing pieces are named.

#include "county/state_table.h"
#include "fixtures.h"
#include "rating/rating_availability.h"

#include <gtest/gtest.h>

namespace {

using missing = std::vector<missing_rating_data>;
constexpr auto state_not_rated = missing_rating_data::rated_state;

reference_data without(reference_data data, int state_fips, bool single_crop, bool whole_farm) {
    const auto slot = static_cast<std::size_t>(state_slot(state_fips));
    if (single_crop)
        data.single_crop[slot] = {};
    if (whole_farm)
        data.whole_farm[slot] = {};
    return data;
}

// A made-up Indiana county with yields.
reference_data with_indiana_county(reference_data data) {
    fixtures::add_county(data, 18, fixtures::make_county(18001, "Adams", {100, 30, 0, 0, 0, 0, 0}));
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
         with_indiana_county(without(complete, 17, false, true)),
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
        {"a county the table does not hold",
         complete,
         17,
         17001,
         false,
         false,
         {missing_rating_data::county},
         {missing_rating_data::county}},
        {"a code no state has", complete, 99, 1, false, false, {state_not_rated}, {state_not_rated}},
        {"a state the calculator does not rate",
         complete,
         31,
         31001,
         false,
         false,
         {state_not_rated},
         {state_not_rated}},
    };
    for (const row& r : rows) {
        const rating_availability availability = rating_availability_of(r.data, r.state, r.county);
        EXPECT_EQ(availability.crop_premiums(), r.crop_premiums) << r.name;
        EXPECT_EQ(availability.whole_farm_premium(), r.whole_farm_premium) << r.name;
        EXPECT_EQ(missing_for_crop_page(availability), r.crop_page) << r.name;
        EXPECT_EQ(missing_for_whole_farm_page(availability, 2), r.whole_farm_page) << r.name;
    }
}

// A unit of fewer than two crops has no whole-farm premium, whatever the data
// holds; a place that is not there is the only reason given.
TEST(RatingAvailability, WholeFarmUnitOfFewerThanTwoCrops) {
    const reference_data complete = fixtures::multi_state_fixture();
    const rating_availability illinois = rating_availability_of(complete, 17, 1);
    EXPECT_EQ(missing_for_whole_farm_page(illinois, 1), missing{missing_rating_data::whole_farm_crops});
    EXPECT_EQ(missing_for_whole_farm_page(illinois, 0), missing{missing_rating_data::whole_farm_crops});
    EXPECT_EQ(missing_for_crop_page(illinois), missing{});
    EXPECT_EQ(
        missing_for_whole_farm_page(rating_availability_of(without(complete, 17, false, true), 17, 1), 1),
        (missing{missing_rating_data::whole_farm_table, missing_rating_data::whole_farm_crops}));
    EXPECT_EQ(missing_for_whole_farm_page(rating_availability_of(complete, 17, 17001), 1),
              missing{missing_rating_data::county});
    EXPECT_EQ(missing_for_whole_farm_page(rating_availability_of(complete, 99, 1), 0),
              missing{state_not_rated});
    // Without yields no crop is offered: the yields are the reason.
    const reference_data minnesota = fixtures::minnesota_without_tables_fixture();
    EXPECT_EQ(missing_for_whole_farm_page(rating_availability_of(minnesota, 27, 1), 0),
              (missing{missing_rating_data::county_yields, missing_rating_data::single_crop_table,
                       missing_rating_data::whole_farm_table}));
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

    // No data can supply a state, a county or a second crop: no remedy.
    struct unremedied {
        int state, county, whole_farm_crops;
        const char* line;
    };
    const unremedied cases[] = {
        {99, 1, 2,
         "The calculator does not rate state 99, as no state has that code: premiums cannot be rated."},
        {31, 31001, 2, "The calculator does not rate Nebraska: premiums cannot be rated."},
        {27, 6, 2, "Minnesota has no county 6 in the county table: premiums cannot be rated."},
    };
    for (const unremedied& c : cases) {
        const rating_availability availability = rating_availability_of(data, c.state, c.county);
        EXPECT_EQ(missing_data_line(data, availability,
                                    missing_for_whole_farm_page(availability, c.whole_farm_crops), "one.",
                                    "them."),
                  c.line);
    }
    // Illinois here has no whole-farm table: the table has its remedy, the crops none.
    EXPECT_EQ(
        missing_data_line(data, illinois, missing_for_whole_farm_page(illinois, 1), "one.", "them."),
        "No whole-farm rating table for Illinois is loaded: whole-farm premiums cannot be rated. The "
        "whole-farm unit needs two or more crops other than Winter Wheat: whole-farm premiums cannot be "
        "rated. one.");
}
