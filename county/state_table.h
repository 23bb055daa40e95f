#pragma once

#include "county/crops.h"

#include <array>
#include <string_view>

// The sixteen rated states in their fixed order; the position is the state's
// slot, also the order of the State list on the main form.
inline constexpr int rated_state_count = 16;

enum class county_code_form { with_state_prefix, bare }; // SSxxx (5001) or xxx (1)
enum class high_coverage_rule { always, never, per_county };
// The rating regions of the states whose counties fall into two, each with its
// own block of columns in the state's tables; `none` elsewhere.
enum class region { none, minnesota_north, minnesota_south, south_dakota_east, south_dakota_west };

// One rating region of a state: its label in the listings ("MN-N"; empty for a
// state of one region) and where its blocks of columns start.
struct rating_region {
    region id = region::none;
    std::string_view label;
    int single_crop_offset = 0;
    int whole_farm_offset = 0;
};
inline constexpr int no_column = -1;
// How a state's whole-farm table gives combinations of crops their column
// pairs: none; only Corn and Soybeans; the four combinations of Iowa (and of each
// region block of Minnesota and South Dakota); Idaho's four; every combination
// of two or more crops (North Dakota).
enum class whole_farm_scheme { none, corn_and_soybeans, four_combinations, idaho, every_combination };

struct rated_state {
    int state_fips;
    std::string_view name;
    int county_count;
    county_code_form code_form;
    per_crop<bool> stores_yield; // crops with county yields
    high_coverage_rule coverage_rule;
    per_crop<bool> per_county_flag; // crops carrying a per-county 80%/85% flag
    int single_crop_columns;        // columns of the state's 15-row B-value table
    int whole_farm_columns;         // columns of the 330-row whole-farm table it reads
    int whole_farm_table_fips;      // state whose whole-farm table it reads (itself, IL or KY)
    // A county's region: `regions[1]` where the county's region flag is
    // `second_region_flag`, else `regions[0]` (also for a county not found);
    // a state of one region has only `regions[0]`, the neutral one.
    std::array<rating_region, 2> regions;
    int second_region_flag;
    whole_farm_scheme whole_farm;
    // Base (even) single-crop column of each crop, no_column
    // for a crop the state does not rate; odd columns carry the Harvest
    // Guarantee Option.
    per_crop<int> base_columns;
    per_crop<bool> offered_crops;  // crops the state offers where a county has a yield
    per_crop<bool> offered_anyway; // crops offered in every county, whatever its yield
};

// Rows of the B-value tables.
inline constexpr int single_crop_x_count = 15;
inline constexpr int whole_farm_x_count = 330;

const std::array<rated_state, rated_state_count>& rated_states();

// The state's row of the table; null for a state outside it.
const rated_state* find_rated_state(int state_fips);

// The state's regions in block order (the first is a county's default); one
// neutral region for a state that has no regions.
int region_count(const rated_state& state);
// The row of `id` among the state's regions; the first region for an id the
// state does not have (a county without a known region rates there).
const rating_region& region_of(const rated_state& state, region id);

// Slot 0..15 of a rated state, -1 for any other code.
int state_slot(int state_fips);

// Number of counties of a rated state; 0 otherwise.
int county_count(int state_fips);

// FIPS naming table, codes 1..78; empty outside it or for an unused code.
std::string_view state_abbreviation(int fips);
std::string_view state_name(int fips);
