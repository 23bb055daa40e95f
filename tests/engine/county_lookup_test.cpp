#include "fixtures.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// --- state table and naming table ---

TEST(StateTable, SlotsFollowTheFixedOrderAndOtherCodesHaveNone) {
    const std::array<int, 16> order{5, 8, 16, 17, 18, 19, 20, 21, 26, 27, 29, 38, 39, 40, 46, 47};
    for (std::size_t slot = 0; slot < order.size(); ++slot)
        EXPECT_EQ(state_slot(order[slot]), static_cast<int>(slot));
    for (int other : {0, 1, 3, 22, 99, -5}) {
        EXPECT_EQ(state_slot(other), -1) << other;
        EXPECT_EQ(county_count(other), 0) << other;
    }
    EXPECT_EQ(rated_states()[3].name, "Illinois");
    EXPECT_EQ(rated_states()[11].name, "North Dakota");
}

TEST(StateNaming, NamesAndAbbreviationsByFipsCode) {
    EXPECT_EQ(state_name(22), "Louisianna");
    EXPECT_EQ(state_abbreviation(22), "LA");
    EXPECT_EQ(state_abbreviation(27), "MN");
    EXPECT_EQ(state_name(11), "District of Columbia");
    EXPECT_EQ(state_abbreviation(60), "AS");
    EXPECT_EQ(state_name(69), "Northern Mariana");
    EXPECT_EQ(state_name(72), "Puerto Rico");
    EXPECT_EQ(state_name(78), "Virgin Islands");
    EXPECT_EQ(state_abbreviation(78), "VI");
    EXPECT_EQ(state_name(56), "Wyoming");
    for (int empty : {-1, 0, 3, 7, 14, 43, 52, 57, 59, 61, 65, 67, 68, 70, 71, 73, 77, 79, 1000}) {
        EXPECT_EQ(state_name(empty), "") << empty;
        EXPECT_EQ(state_abbreviation(empty), "") << empty;
    }
    int named = 0;
    for (int code = 1; code <= 78; ++code)
        named += state_name(code).empty() ? 0 : 1;
    EXPECT_EQ(named, 56); // 50 states, DC and five areas
}

// --- finding counties ---

TEST(CountyLookup, CodesMatchExactlyInTheStatesOwnForm) {
    const reference_data data = fixtures::multi_state_fixture();
    struct lookup {
        int state, county, row;
    };
    for (const lookup& l :
         {lookup{8, 8001, 0}, lookup{8, 1, -1}, lookup{17, 1, 0}, lookup{17, 3, 1}, lookup{17, 17001, -1},
          lookup{17, 17003, -1}, lookup{16, 16005, 0}, lookup{16, 5, -1}, lookup{46, 9, 1}, lookup{17, 2, -1},
          lookup{18, 1, -1}, lookup{99, 1, -1}})
        EXPECT_EQ(find_county_row(data, l.state, l.county), l.row) << l.state << " " << l.county;
}

TEST(CountyLookup, RowsCodesAndNames) {
    const reference_data data = fixtures::multi_state_fixture();
    EXPECT_EQ(county_fips_at(data, 17, 1), 3);
    EXPECT_EQ(county_name(data, 17, 3), "Alexander");
    EXPECT_EQ(county_fips_at(data, 8, 0), 8001);
    EXPECT_EQ(county_name(data, 8, 8001), "Adams");
    EXPECT_EQ(county_name(data, 27, 11), "Big Stone");
    // Neutral answers.
    EXPECT_EQ(county_fips_at(data, 99, 0), 0);
    EXPECT_EQ(county_fips_at(data, 17, 2), 0);
    EXPECT_EQ(county_fips_at(data, 17, -1), 0);
    EXPECT_EQ(county_fips_at(data, 18, 0), 0); // a rated state without rows
    EXPECT_EQ(county_name(data, 8, 1), "");
    EXPECT_EQ(county_name(data, 99, 1), "");
}

// --- county values ---

TEST(CountyValues, RegionFlagsOnlyInMinnesotaAndSouthDakota) {
    // Minnesota's flag 1 marks a southern county, South Dakota's an eastern one.
    const reference_data data = fixtures::multi_state_fixture();
    struct county_region {
        int state, county;
        region area;
    };
    for (const county_region& r :
         {county_region{27, 5, region::minnesota_north}, county_region{27, 11, region::minnesota_south},
          county_region{46, 9, region::south_dakota_east}, county_region{46, 7, region::south_dakota_west},
          county_region{17, 1, region::none}, county_region{27, 999, region::none},
          county_region{46, 999, region::none}}) {
        const county_values values = lookup_county_values(data, r.state, r.county);
        EXPECT_EQ(values.area, r.area) << r.state << " " << r.county;
    }
}

TEST(CountyValues, CropsTheStateDoesNotStoreReadAsZero) {
    // A record carrying more than its state stores (possible in a hand-built data set).
    reference_data data;
    county_record county;
    county.county_fips = 1;
    county.name = "Adams";
    county.county_yield = {{116, 37, 10, 10, 10, 10, 10}};
    county.region_flag = 1; // Illinois has no regions
    data.counties[static_cast<std::size_t>(state_slot(17))].push_back(county);
    const county_values values = lookup_county_values(data, 17, 1);
    EXPECT_EQ(values.county_yield, (std::array<double, 7>{116, 37, 0, 0, 0, 0, 0}));
    EXPECT_EQ(values.area, region::none);
}

// --- high coverage ---

TEST(HighCoverage, StateRulesAlwaysAndNeverOverrideTheFlags) {
    reference_data data;
    const std::array<std::uint8_t, crop_count> every_flag{1, 1, 1, 1, 1, 1, 1};
    fixtures::add_county(data, 5, fixtures::make_county(5001, "Arkansas", {}, 0, every_flag));
    fixtures::add_county(data, 17, fixtures::make_county(1, "Adams", {}));
    fixtures::add_county(data, 21, fixtures::make_county(21001, "Adair", {}, 0, every_flag));
    fixtures::add_county(data, 47, fixtures::make_county(47001, "Anderson", {}, 0, every_flag));
    for (int crop = -1; crop <= 9; ++crop) {
        EXPECT_TRUE(high_coverage_offered(data, 17, 1, crop)) << crop;
        EXPECT_TRUE(high_coverage_offered(data, 17, 12345, crop)) << crop; // even an unknown county
        EXPECT_TRUE(high_coverage_offered(data, 19, 1, crop)) << crop;
        EXPECT_FALSE(high_coverage_offered(data, 5, 5001, crop)) << crop;
        EXPECT_FALSE(high_coverage_offered(data, 21, 21001, crop)) << crop;
        EXPECT_FALSE(high_coverage_offered(data, 47, 47001, crop)) << crop;
        EXPECT_FALSE(high_coverage_offered(data, 99, 1, crop)) << crop;
    }
}

TEST(HighCoverage, PerCountyFlagsByCountyNumberInEitherCodeForm) {
    // Flags in crop order Corn, Soybeans, Spring Wheat, Canola, Sunflower, Barley, Winter Wheat.
    reference_data data;
    fixtures::add_county(data, 8, fixtures::make_county(8001, "Adams", {}, 0, {1, 0, 1, 0, 0, 1, 0}));
    fixtures::add_county(data, 8, fixtures::make_county(8003, "Alamosa", {}, 0, {0, 0, 1, 0, 0, 1, 0}));
    fixtures::add_county(data, 27, fixtures::make_county(1, "Aitkin", {}, 0, {0, 0, 1, 0, 0, 1, 0}));
    fixtures::add_county(data, 27, fixtures::make_county(3, "Anoka", {}, 0, {1, 0, 1, 0, 0, 0, 0}));
    fixtures::add_county(data, 38, fixtures::make_county(3, "Barnes", {}, 0, {0, 1, 1, 0, 0, 1, 0}));
    fixtures::add_county(data, 40, fixtures::make_county(40001, "Adair", {}));
    fixtures::add_county(data, 40, fixtures::make_county(40003, "Alfalfa", {}, 0, {0, 0, 1, 0, 0, 0, 0}));
    struct flag {
        int state, county, crop;
        bool offered;
    };
    for (const flag& f : {
             flag{8, 8001, crop_corn, true},
             flag{8, 1, crop_corn, true},
             flag{8, 8001, crop_barley, true},
             flag{8, 1, crop_spring_wheat, true},
             flag{8, 8003, crop_corn, false},
             flag{8, 3, crop_barley, true},
             flag{8, 8001, crop_soybeans, false},
             flag{8, 8001, 0, false},
             flag{8, 8001, 8, false},
             flag{8, 999, crop_corn, false},
             flag{27, 1, crop_corn, false},
             flag{27, 1, crop_barley, true},
             flag{27, 27001, crop_spring_wheat, true},
             flag{27, 3, crop_corn, true},
             flag{27, 3, crop_barley, false},
             flag{38, 3, crop_soybeans, true},
             flag{38, 3, crop_corn, false},
             flag{38, 38003, crop_barley, true},
             flag{40, 40003, crop_spring_wheat, true},
             flag{40, 3, crop_spring_wheat, true},
             flag{40, 40001, crop_spring_wheat, false},
             flag{40, 40003, crop_corn, false},
         })
        EXPECT_EQ(high_coverage_offered(data, f.state, f.county, f.crop), f.offered)
            << f.state << " " << f.county << " crop " << f.crop;
}

TEST(HighCoverage, FlagOfACropWithoutAPerCountyFlagIsIgnored) {
    reference_data data;
    county_record county;
    county.county_fips = 8001;
    county.name = "Adams";
    county.high_coverage = {{1, 1, 1, 1, 1, 1, 1}};
    data.counties[static_cast<std::size_t>(state_slot(8))].push_back(county);
    EXPECT_TRUE(high_coverage_offered(data, 8, 8001, crop_corn));
    EXPECT_FALSE(high_coverage_offered(data, 8, 8001, crop_soybeans));
    EXPECT_FALSE(high_coverage_offered(data, 8, 8001, crop_winter_wheat));
}

// --- the policy's county questions ---

TEST(PolicyCounty, CropsOfferedAndRatedInTellingCounties) {
    struct county_case {
        int state, county;
        std::array<bool, 7> offered;
    };
    const reference_data data = fixtures::multi_state_fixture();
    policy_inputs inputs;
    inputs.crop_selected.fill(true);
    for (const county_case& c : {
             county_case{17, 1, {true, true, false, false, false, false, false}},
             county_case{38, 3, {true, true, true, true, true, true, false}},
             county_case{16, 16005, {false, false, true, true, false, true, true}},
             county_case{46, 7, {true, false, true, false, false, false, true}},
             county_case{17, 17001, {false, false, false, false, false, false, false}},
             county_case{38, 999, {false, false, false, false, true, false, false}}, // ND: Sunflower anyway
             county_case{99, 1, {false, false, false, false, false, false, false}},
         }) {
        inputs.state_fips = c.state;
        inputs.county_fips = c.county;
        const county_values county = lookup_county_values(data, c.state, c.county);
        const crop_questions answers = ask_crop_questions(inputs, county);
        for (const int crop : all_crops()) {
            SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.county) + " crop " +
                         std::to_string(crop));
            const bool offered = c.offered[crop_slot(crop)];
            EXPECT_EQ(crop_offered(c.state, county, crop), offered);
            EXPECT_EQ(crop_rated(inputs, county, crop), offered);
            EXPECT_EQ(crop_in_whole_farm(inputs, county, crop), offered && crop != crop_winter_wheat);
            EXPECT_EQ(answers.offered[crop], offered);
            EXPECT_EQ(answers.rated[crop], offered);
            EXPECT_EQ(answers.in_whole_farm[crop], offered && crop != crop_winter_wheat);
        }
        for (int outside : {0, 8, -1}) {
            EXPECT_FALSE(crop_offered(c.state, county, outside));
            EXPECT_FALSE(crop_rated(inputs, county, outside));
            EXPECT_FALSE(crop_in_whole_farm(inputs, county, outside));
        }
    }
}

TEST(PolicyCounty, RatedNeedsTheTick) {
    const reference_data data = fixtures::illinois_fixture();
    policy_inputs inputs;
    inputs.state_fips = 17;
    inputs.county_fips = 1;
    inputs.crop_selected = {{false, true, true, true, true, true, true}};
    const county_values county = lookup_county_values(data, 17, 1);
    EXPECT_TRUE(crop_offered(17, county, crop_corn));
    EXPECT_FALSE(crop_rated(inputs, county, crop_corn));
    EXPECT_FALSE(crop_in_whole_farm(inputs, county, crop_corn));
    EXPECT_TRUE(crop_rated(inputs, county, crop_soybeans));
    EXPECT_TRUE(crop_in_whole_farm(inputs, county, crop_soybeans));
    const crop_questions answers = ask_crop_questions(inputs, county);
    EXPECT_FALSE(answers.rated[crop_corn]);
    EXPECT_FALSE(answers.in_whole_farm[crop_corn]);
}

TEST(PolicyCounty, OfferedInStateLooksForAnyCountyWithAYield) {
    reference_data data = fixtures::multi_state_fixture();
    fixtures::add_county(data, 5, fixtures::make_county(5001, "Arkansas", {})); // listed, no yields
    struct state_case {
        int state, crop;
        bool offered;
    };
    for (const state_case& c :
         {state_case{17, crop_corn, true}, state_case{17, crop_winter_wheat, false},
          state_case{16, crop_canola, true}, state_case{16, crop_corn, false},
          state_case{5, crop_corn, false}, // a county without yields
          state_case{99, crop_corn, false}, state_case{17, 0, false}, state_case{17, 8, false}})
        EXPECT_EQ(crop_offered_in_state(data, c.state, c.crop), c.offered) << c.state << " crop " << c.crop;
}

// --- the coverage levels a county offers ---

TEST(OfferedCoverageLevels, HighCoverageOnlyForACropTheCountyOffers) {
    // Adams carries high-coverage flags for Corn and for Barley, which Colorado
    // does not offer; Alamosa has a Corn yield but no flag.
    reference_data data;
    fixtures::add_county(
        data, 8, fixtures::make_county(8001, "Adams", {120, 0, 40, 0, 0, 60, 0}, 0, {1, 0, 0, 0, 0, 1, 0}));
    fixtures::add_county(data, 8, fixtures::make_county(8003, "Alamosa", {110, 0, 0, 0, 0, 0, 0}));
    const std::vector<int> base{65, 70, 75};
    const std::vector<int> all{65, 70, 75, 80, 85};
    struct level_case {
        int county, crop;
        std::vector<int> levels;
    };
    for (const level_case& c : {
             level_case{8001, crop_corn, all},
             level_case{8001, crop_barley, base},       // flagged, but not offered in the state
             level_case{8001, crop_spring_wheat, base}, // offered, no flag
             level_case{8003, crop_corn, base}, level_case{8005, crop_corn, base}, // no such county
         })
        EXPECT_EQ(offered_coverage_levels(data, 8, c.county, c.crop), c.levels)
            << c.county << " crop " << c.crop;
    // A state that always offers high coverage offers it for the crops a county has.
    fixtures::add_county(data, 17, fixtures::make_county(1, "Adams", {150, 45, 0, 0, 0, 0, 0}));
    EXPECT_EQ(offered_coverage_levels(data, 17, 1, crop_soybeans), all);
    EXPECT_EQ(offered_coverage_levels(data, 17, 1, crop_canola), base);
}
