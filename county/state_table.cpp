#include "county/state_table.h"

namespace {

constexpr auto prefixed = county_code_form::with_state_prefix;
constexpr auto bare = county_code_form::bare;
constexpr auto always = high_coverage_rule::always;
constexpr auto never = high_coverage_rule::never;
constexpr auto per_county = high_coverage_rule::per_county;

// Crop sets: Corn, Soybeans, Spring Wheat, Canola,
// Sunflower, Barley, Winter Wheat.
constexpr per_crop<bool> crops(bool corn, bool soybeans, bool spring_wheat, bool canola, bool sunflower,
                               bool barley, bool winter_wheat) {
    return {{corn, soybeans, spring_wheat, canola, sunflower, barley, winter_wheat}};
}
constexpr per_crop<bool> none{};
constexpr auto corn_soy = crops(true, true, false, false, false, false, false);
constexpr auto corn_soy_ww = crops(true, true, false, false, false, false, true);
constexpr auto sunflower_only = crops(false, false, false, false, true, false, false);
// Minnesota's northern counties (flag 0) read the first single-crop block and
// the second whole-farm block; South Dakota's eastern counties (flag 1) the same.
constexpr std::array<rating_region, 2> no_regions{};
constexpr std::array<rating_region, 2> mn_regions{
    {{region::minnesota_south, "MN-S", 6, 0}, {region::minnesota_north, "MN-N", 0, 8}}};
constexpr std::array<rating_region, 2> sd_regions{
    {{region::south_dakota_west, "SD-W", 8, 0}, {region::south_dakota_east, "SD-E", 0, 8}}};

constexpr std::array<rated_state, rated_state_count> states{{
    {
        .state_fips = 5,
        .name = "Arkansas",
        .county_count = 75,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = never,
        .per_county_flag = none,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 5,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 8,
        .name = "Colorado",
        .county_count = 63,
        .code_form = prefixed,
        .stores_yield = crops(true, true, true, false, false, false, true),
        .coverage_rule = per_county,
        .per_county_flag = crops(true, false, true, false, false, true, false),
        .single_crop_columns = 8,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 8,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, 4, no_column, no_column, no_column, 6}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 16,
        .name = "Idaho",
        .county_count = 44,
        .code_form = prefixed,
        .stores_yield = crops(false, false, true, true, false, true, true),
        .coverage_rule = per_county,
        .per_county_flag = crops(false, false, true, false, false, true, false),
        .single_crop_columns = 8,
        .whole_farm_columns = 8,
        .whole_farm_table_fips = 16,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::idaho,
        .base_columns = {{no_column, no_column, 2, 4, no_column, 6, 0}},
        .offered_crops = crops(false, false, true, true, false, true, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 17,
        .name = "Illinois",
        .county_count = 102,
        .code_form = bare,
        .stores_yield = corn_soy,
        .coverage_rule = always,
        .per_county_flag = none,
        .single_crop_columns = 4,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 17,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, no_column}},
        .offered_crops = crops(true, true, false, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 18,
        .name = "Indiana",
        .county_count = 92,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = always,
        .per_county_flag = none,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 17,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, false, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 19,
        .name = "Iowa",
        .county_count = 99,
        .code_form = bare,
        .stores_yield = crops(true, true, true, false, false, false, true),
        .coverage_rule = always,
        .per_county_flag = none,
        .single_crop_columns = 8,
        .whole_farm_columns = 8,
        .whole_farm_table_fips = 19,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::four_combinations,
        .base_columns = {{0, 2, 6, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 20,
        .name = "Kansas",
        .county_count = 105,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = always,
        .per_county_flag = none,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 20,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 21,
        .name = "Kentucky",
        .county_count = 120,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = never,
        .per_county_flag = none,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 21,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 26,
        .name = "Michigan",
        .county_count = 83,
        .code_form = bare,
        .stores_yield = corn_soy_ww,
        .coverage_rule = per_county,
        .per_county_flag = corn_soy,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 26,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{2, 4, no_column, no_column, no_column, no_column, 0}},
        .offered_crops = crops(true, true, false, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 27,
        .name = "Minnesota",
        .county_count = 87,
        .code_form = bare,
        .stores_yield = crops(true, true, true, false, false, false, false),
        .coverage_rule = per_county,
        .per_county_flag = crops(true, true, true, false, false, true, false),
        .single_crop_columns = 12,
        .whole_farm_columns = 16,
        .whole_farm_table_fips = 27,
        .regions = mn_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::four_combinations,
        .base_columns = {{0, 2, 4, no_column, no_column, no_column, no_column}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    // Missouri keeps a Spring Wheat flag though it stores no Spring Wheat yields.
    {
        .state_fips = 29,
        .name = "Missouri",
        .county_count = 115,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = per_county,
        .per_county_flag = crops(true, true, true, false, false, false, false),
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 29,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 38,
        .name = "North Dakota",
        .county_count = 53,
        .code_form = bare,
        .stores_yield = crops(true, true, true, true, true, true, false),
        .coverage_rule = per_county,
        .per_county_flag = crops(true, true, true, false, false, true, false),
        .single_crop_columns = 12,
        .whole_farm_columns = 114,
        .whole_farm_table_fips = 38,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::every_combination,
        .base_columns = {{0, 2, 4, 6, 8, 10, no_column}},
        .offered_crops = crops(true, true, true, true, false, true, true),
        .offered_anyway = sunflower_only,
    },
    {
        .state_fips = 39,
        .name = "Ohio",
        .county_count = 88,
        .code_form = bare,
        .stores_yield = corn_soy_ww,
        .coverage_rule = per_county,
        .per_county_flag = corn_soy,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 39,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 40,
        .name = "Oklahoma",
        .county_count = 77,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = per_county,
        .per_county_flag = crops(false, false, true, false, false, false, false),
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 40,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 46,
        .name = "South Dakota",
        .county_count = 66,
        .code_form = bare,
        .stores_yield = crops(true, true, true, false, false, false, true),
        .coverage_rule = per_county,
        .per_county_flag = crops(true, true, true, false, false, true, false),
        .single_crop_columns = 16,
        .whole_farm_columns = 16,
        .whole_farm_table_fips = 46,
        .regions = sd_regions,
        .second_region_flag = 1,
        .whole_farm = whole_farm_scheme::four_combinations,
        .base_columns = {{2, 4, 6, no_column, no_column, no_column, 0}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
    {
        .state_fips = 47,
        .name = "Tennessee",
        .county_count = 95,
        .code_form = prefixed,
        .stores_yield = corn_soy_ww,
        .coverage_rule = never,
        .per_county_flag = none,
        .single_crop_columns = 6,
        .whole_farm_columns = 2,
        .whole_farm_table_fips = 21,
        .regions = no_regions,
        .second_region_flag = 0,
        .whole_farm = whole_farm_scheme::corn_and_soybeans,
        .base_columns = {{0, 2, no_column, no_column, no_column, no_column, 4}},
        .offered_crops = crops(true, true, true, false, false, false, true),
        .offered_anyway = none,
    },
}};

struct fips_entry {
    std::string_view abbreviation;
    std::string_view name;
};

// FIPS 5-2 codes 0..78; unused codes stay empty. 22 keeps the system's
// spelling "Louisianna".
constexpr std::array<fips_entry, 79> fips_names = [] {
    std::array<fips_entry, 79> table{};
    const auto set = [&table](int code, std::string_view abbreviation, std::string_view name) {
        table[static_cast<std::size_t>(code)] = {abbreviation, name};
    };
    set(1, "AL", "Alabama");
    set(2, "AK", "Alaska");
    set(4, "AZ", "Arizona");
    set(5, "AR", "Arkansas");
    set(6, "CA", "California");
    set(8, "CO", "Colorado");
    set(9, "CT", "Connecticut");
    set(10, "DE", "Delaware");
    set(11, "DC", "District of Columbia");
    set(12, "FL", "Florida");
    set(13, "GA", "Georgia");
    set(15, "HI", "Hawaii");
    set(16, "ID", "Idaho");
    set(17, "IL", "Illinois");
    set(18, "IN", "Indiana");
    set(19, "IA", "Iowa");
    set(20, "KS", "Kansas");
    set(21, "KY", "Kentucky");
    set(22, "LA", "Louisianna");
    set(23, "ME", "Maine");
    set(24, "MD", "Maryland");
    set(25, "MA", "Massachusetts");
    set(26, "MI", "Michigan");
    set(27, "MN", "Minnesota");
    set(28, "MS", "Mississippi");
    set(29, "MO", "Missouri");
    set(30, "MT", "Montana");
    set(31, "NE", "Nebraska");
    set(32, "NV", "Nevada");
    set(33, "NH", "New Hampshire");
    set(34, "NJ", "New Jersey");
    set(35, "NM", "New Mexico");
    set(36, "NY", "New York");
    set(37, "NC", "North Carolina");
    set(38, "ND", "North Dakota");
    set(39, "OH", "Ohio");
    set(40, "OK", "Oklahoma");
    set(41, "OR", "Oregon");
    set(42, "PA", "Pennsylvania");
    set(44, "RI", "Rhode Island");
    set(45, "SC", "South Carolina");
    set(46, "SD", "South Dakota");
    set(47, "TN", "Tennessee");
    set(48, "TX", "Texas");
    set(49, "UT", "Utah");
    set(50, "VT", "Vermont");
    set(51, "VA", "Virginia");
    set(53, "WA", "Washington");
    set(54, "WV", "West Virginia");
    set(55, "WI", "Wisconsin");
    set(56, "WY", "Wyoming");
    set(60, "AS", "American Samoa");
    set(66, "GU", "Guam");
    set(69, "MP", "Northern Mariana");
    set(72, "PR", "Puerto Rico");
    set(78, "VI", "Virgin Islands");
    return table;
}();

const fips_entry* fips_entry_of(int fips) {
    if (fips < 1 || fips >= static_cast<int>(fips_names.size()))
        return nullptr;
    return &fips_names[static_cast<std::size_t>(fips)];
}

} // namespace

const std::array<rated_state, rated_state_count>& rated_states() {
    return states;
}

namespace {

// Slot of each state code below 100, -1 for a code that is not rated: every
// rating step asks for its state's row, so the answer is one read.
constexpr int slot_table_size = 100;
constexpr std::array<int, slot_table_size> slots_by_fips = [] {
    std::array<int, slot_table_size> slots{};
    slots.fill(-1);
    for (std::size_t slot = states.size(); slot-- > 0;)
        slots[static_cast<std::size_t>(states[slot].state_fips)] = static_cast<int>(slot);
    return slots;
}();

} // namespace

int state_slot(int state_fips) {
    if (state_fips < 0 || state_fips >= slot_table_size)
        return -1;
    return slots_by_fips[static_cast<std::size_t>(state_fips)];
}

const rated_state* find_rated_state(int state_fips) {
    const int slot = state_slot(state_fips);
    return slot < 0 ? nullptr : &states[static_cast<std::size_t>(slot)];
}

int region_count(const rated_state& state) {
    return state.regions[1].id == region::none ? 1 : 2;
}

const rating_region& region_of(const rated_state& state, region id) {
    return id != region::none && state.regions[1].id == id ? state.regions[1] : state.regions[0];
}

int county_count(int state_fips) {
    const rated_state* state = find_rated_state(state_fips);
    return state ? state->county_count : 0;
}

std::string_view state_abbreviation(int fips) {
    const fips_entry* entry = fips_entry_of(fips);
    return entry ? entry->abbreviation : std::string_view();
}

std::string_view state_name(int fips) {
    const fips_entry* entry = fips_entry_of(fips);
    return entry ? entry->name : std::string_view();
}
