// Facts about the reference data this repository ships (data/*.tsv, built in):
// which tables, county yields and 80%/85% flags are present, how many counties
// each state lists, and their rows, names and region flags. Supplying more data
// changes these expectations and nothing else; every other engine test reads
// small fixture tables of its own.

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "rating/rating_availability.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

namespace {

const reference_data& builtin() {
    return builtin_reference_data();
}

per_crop<double> yields_of(int state_fips, int county_fips) {
    return lookup_county_values(builtin(), state_fips, county_fips).county_yield;
}

} // namespace

TEST(ShippedData, CountyListsHaveTheStateTableCounts) {
    int total = 0;
    for (const rated_state& state : rated_states()) {
        const auto& counties = builtin().counties[static_cast<std::size_t>(state_slot(state.state_fips))];
        EXPECT_EQ(static_cast<int>(counties.size()), county_count(state.state_fips)) << state.name;
        EXPECT_EQ(county_count(state.state_fips), state.county_count);
        total += county_count(state.state_fips);
        for (const county_record& county : counties)
            EXPECT_LE(county.name.size(), 17u) << county.name;
    }
    EXPECT_EQ(total, 1364);
}

TEST(ShippedData, CountyRowsOfTellingCodes) {
    struct lookup {
        int state, county, row;
    };
    for (const lookup& l : {lookup{8, 8001, 0}, lookup{8, 8014, -1} /* Broomfield left out */,
                            lookup{17, 1, 0}, lookup{46, 113, 55} /* Shannon kept */, lookup{5, 5001, 0}})
        EXPECT_EQ(find_county_row(builtin(), l.state, l.county), l.row) << l.state << " " << l.county;
    EXPECT_EQ(county_fips_at(builtin(), 5, 0), 5001);
    EXPECT_EQ(county_name(builtin(), 5, 5001), "Arkansas");
    // Missouri lists Ste. Genevieve and St. Louis City after Wright.
    EXPECT_EQ(county_fips_at(builtin(), 29, 112), 29229);
    EXPECT_EQ(county_fips_at(builtin(), 29, 113), 29186);
    EXPECT_EQ(county_fips_at(builtin(), 29, 114), 29510);
    EXPECT_EQ(county_name(builtin(), 29, 29510), "St. Louis City");
    EXPECT_EQ(county_fips_at(builtin(), 29, 115), 0);
}

TEST(ShippedData, CountyNamesKeepTheirOwnSpellings) {
    struct spelled {
        int state, county;
        const char* name;
    };
    for (const spelled& s :
         {spelled{17, 37, "DeKalb"}, spelled{17, 39, "DeWitt"}, spelled{17, 43, "DuPage"},
          spelled{17, 85, "JoDaviess"}, spelled{17, 99, "LaSalle"}, spelled{17, 161, "RockIsland"},
          spelled{17, 163, "St.Clair"}, spelled{18, 18033, "De Kalb"}, spelled{18, 18091, "La Porte"},
          spelled{39, 161, "VanWert"}, spelled{27, 73, "Lac Qui Parle"}, spelled{27, 77, "Lake of the Woods"},
          spelled{46, 113, "Shannon"}, spelled{29, 29186, "Ste. Genevieve"}})
        EXPECT_EQ(county_name(builtin(), s.state, s.county), s.name) << s.state << " " << s.county;
}

TEST(ShippedData, RegionsOfMinnesotaAndSouthDakota) {
    struct county_region {
        int state, county;
        region area;
    };
    for (const county_region& r :
         {county_region{27, 1, region::minnesota_north}, county_region{27, 5, region::minnesota_north},
          county_region{27, 11, region::minnesota_south}, county_region{27, 173, region::minnesota_south},
          county_region{46, 9, region::south_dakota_east}, county_region{46, 7, region::south_dakota_west}}) {
        const county_values values = lookup_county_values(builtin(), r.state, r.county);
        EXPECT_EQ(values.area, r.area) << r.state << " " << r.county;
    }
    int mn_south = 0, sd_east = 0;
    for (const county_record& county : builtin().counties[static_cast<std::size_t>(state_slot(27))])
        mn_south +=
            lookup_county_values(builtin(), 27, county.county_fips).area == region::minnesota_south ? 1 : 0;
    for (const county_record& county : builtin().counties[static_cast<std::size_t>(state_slot(46))])
        sd_east +=
            lookup_county_values(builtin(), 46, county.county_fips).area == region::south_dakota_east ? 1 : 0;
    EXPECT_EQ(mn_south, 49);
    EXPECT_EQ(sd_east, 21);
}

TEST(ShippedData, HighCoverageFlagsOnlyInTheSampleCounties) {
    // Flags in crop order Corn, Soybeans, Spring Wheat, Canola, Sunflower, Barley, Winter Wheat;
    // Oklahoma's Adair is a sample county too, with no flag.
    using flagged = std::tuple<int, int, std::array<int, 7>>;
    const std::vector<flagged> expected{
        {8, 8001, {1, 0, 1, 0, 0, 1, 0}}, {8, 8003, {0, 0, 1, 0, 0, 1, 0}},
        {27, 1, {0, 0, 1, 0, 0, 1, 0}},   {27, 3, {1, 0, 1, 0, 0, 0, 0}},
        {38, 3, {0, 1, 1, 0, 0, 1, 0}},   {40, 40003, {0, 0, 1, 0, 0, 0, 0}},
    };
    std::vector<flagged> found;
    for (const rated_state& state : rated_states())
        for (const county_record& county :
             builtin().counties[static_cast<std::size_t>(state_slot(state.state_fips))]) {
            std::array<int, 7> flags{};
            for (const int crop : all_crops())
                flags[crop_slot(crop)] = county.high_coverage[crop];
            if (flags != std::array<int, 7>{})
                found.emplace_back(state.state_fips, county.county_fips, flags);
        }
    EXPECT_EQ(found, expected);
}

TEST(ShippedData, OnlyTheIllinoisSingleCropTableAndNoWholeFarmTable) {
    const reference_data& data = builtin();
    for (const rated_state& state : rated_states()) {
        EXPECT_EQ(data.single_crop_table(state.state_fips) != nullptr, state.state_fips == 17) << state.name;
        EXPECT_EQ(data.whole_farm_table(state.state_fips), nullptr) << state.name;
    }
    const coefficient_table& illinois = *data.single_crop_table(17);
    EXPECT_EQ(illinois.rows, 15);
    EXPECT_EQ(illinois.columns, 4);
    EXPECT_EQ(illinois.at(0, 0), -0.07727000117301941);
    EXPECT_EQ(illinois.at(14, 3), static_cast<double>(-0.03377f));
    EXPECT_EQ(illinois.at(15, 0), 0.0);
    EXPECT_EQ(illinois.at(0, 4), 0.0);
    EXPECT_EQ(illinois.at(-1, 0), 0.0);
    EXPECT_EQ(data.single_crop_table(99), nullptr);

    EXPECT_EQ(data.counties_with_yields(17), 2);
    EXPECT_EQ(data.counties_with_yields(16), 2);
    EXPECT_EQ(data.counties_with_yields(38), 1);
    EXPECT_EQ(data.counties_with_yields(27), 1); // Becker
    EXPECT_EQ(data.counties_with_yields(5), 0);
    EXPECT_EQ(data.counties_with_yields(99), 0);
}

TEST(ShippedData, TellingCountiesGiveTheirYields) {
    using yields = std::array<double, crop_count>; // in crop order
    EXPECT_EQ(yields_of(17, 1), (yields{116, 37, 0, 0, 0, 0, 0}));
    EXPECT_EQ(yields_of(17, 3), (yields{90, 29, 0, 0, 0, 0, 0}));
    EXPECT_EQ(yields_of(27, 5), (yields{90, 25, 37, 0, 0, 0, 0}));
    EXPECT_EQ(yields_of(38, 3), (yields{74, 26, 49, 800, 1270, 49, 0}));
    EXPECT_EQ(yields_of(46, 7), (yields{109, 0, 26.5, 0, 0, 0, 26.5}));
    EXPECT_EQ(yields_of(16, 16005), (yields{0, 0, 73, 1065, 0, 74, 73}));
    EXPECT_EQ(yields_of(16, 16047)[crop_canola], 12395.0);
    // Unknown county or state: all zero.
    EXPECT_EQ(yields_of(17, 17001), yields{});
    EXPECT_EQ(yields_of(99, 1), yields{});
}

TEST(ShippedData, ANewPolicyStartsInIllinoisAdamsWithItsYields) {
    const farm_policy policy;
    EXPECT_EQ(policy.derived.county_yield, yields_of(17, 1)); // Corn 116, Soybeans 37 as above
}

TEST(ShippedData, SunflowerIsOfferedInEveryNorthDakotaCountyAndNowhereElse) {
    for (const rated_state& state : rated_states()) {
        int offered = 0;
        for (int row = 0; row < county_count(state.state_fips); ++row) {
            const int county_fips = county_fips_at(builtin(), state.state_fips, row);
            const county_values county = lookup_county_values(builtin(), state.state_fips, county_fips);
            offered += crop_offered(state.state_fips, county, crop_sunflower) ? 1 : 0;
        }
        EXPECT_EQ(offered, state.state_fips == 38 ? 53 : 0) << state.name;
    }
}

TEST(ShippedData, RatesIllinoisCropsButNoWholeFarmAndNothingInMinnesota) {
    using missing = std::vector<missing_rating_data>;
    constexpr auto yields = missing_rating_data::county_yields;
    constexpr auto single_crop = missing_rating_data::single_crop_table;
    constexpr auto whole_farm = missing_rating_data::whole_farm_table;
    struct row {
        int state, county;
        bool crop_premiums, whole_farm_premium;
        missing crop_page, whole_farm_page;
    };
    for (const row& r : {row{27, 5, false, false, {single_crop}, {single_crop, whole_farm}},
                         row{27, 1, false, false, {yields, single_crop}, {yields, single_crop, whole_farm}},
                         row{17, 1, true, false, {}, {whole_farm}}}) {
        const rating_availability availability = rating_availability_of(builtin(), r.state, r.county);
        EXPECT_EQ(availability.crop_premiums(), r.crop_premiums) << r.state << " " << r.county;
        EXPECT_EQ(availability.whole_farm_premium(), r.whole_farm_premium) << r.state << " " << r.county;
        EXPECT_EQ(missing_for_crop_page(availability), r.crop_page) << r.state << " " << r.county;
        EXPECT_EQ(missing_for_whole_farm_page(availability, 2), r.whole_farm_page)
            << r.state << " " << r.county;
    }
}
