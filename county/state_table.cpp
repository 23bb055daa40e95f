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
constexpr auto no_regions = region_kind::none;
constexpr auto mn_regions = region_kind::minnesota_north_south;
constexpr auto sd_regions = region_kind::south_dakota_east_west;

constexpr std::array<rated_state, rated_state_count> states{{
    {5,
     "Arkansas",
     75,
     prefixed,
     corn_soy_ww,
     never,
     none,
     6,
     2,
     5,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {8,
     "Colorado",
     63,
     prefixed,
     crops(true, true, true, false, false, false, true),
     per_county,
     crops(true, false, true, false, false, true, false),
     8,
     2,
     8,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, 4, no_column, no_column, no_column, 6}},
     crops(true, true, true, false, false, false, true),
     none},
    {16,
     "Idaho",
     44,
     prefixed,
     crops(false, false, true, true, false, true, true),
     per_county,
     crops(false, false, true, false, false, true, false),
     8,
     8,
     16,
     no_regions,
     whole_farm_scheme::idaho,
     {{no_column, no_column, 2, 4, no_column, 6, 0}},
     crops(false, false, true, true, false, true, true),
     none},
    {17,
     "Illinois",
     102,
     bare,
     corn_soy,
     always,
     none,
     4,
     2,
     17,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, no_column}},
     crops(true, true, false, false, false, false, true),
     none},
    {18,
     "Indiana",
     92,
     prefixed,
     corn_soy_ww,
     always,
     none,
     6,
     2,
     17,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, false, false, false, false, true),
     none},
    {19,
     "Iowa",
     99,
     bare,
     crops(true, true, true, false, false, false, true),
     always,
     none,
     8,
     8,
     19,
     no_regions,
     whole_farm_scheme::four_combinations,
     {{0, 2, 6, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {20,
     "Kansas",
     105,
     prefixed,
     corn_soy_ww,
     always,
     none,
     6,
     2,
     20,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {21,
     "Kentucky",
     120,
     prefixed,
     corn_soy_ww,
     never,
     none,
     6,
     2,
     21,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {26,
     "Michigan",
     83,
     bare,
     corn_soy_ww,
     per_county,
     corn_soy,
     6,
     2,
     26,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{2, 4, no_column, no_column, no_column, no_column, 0}},
     crops(true, true, false, false, false, false, true),
     none},
    {27,
     "Minnesota",
     87,
     bare,
     crops(true, true, true, false, false, false, false),
     per_county,
     crops(true, true, true, false, false, true, false),
     12,
     16,
     27,
     mn_regions,
     whole_farm_scheme::four_combinations,
     {{0, 2, 4, no_column, no_column, no_column, no_column}},
     crops(true, true, true, false, false, false, true),
     none},
    // Missouri keeps a Spring Wheat flag though it stores no Spring Wheat yields.
    {29,
     "Missouri",
     115,
     prefixed,
     corn_soy_ww,
     per_county,
     crops(true, true, true, false, false, false, false),
     6,
     2,
     29,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {38,
     "North Dakota",
     53,
     bare,
     crops(true, true, true, true, true, true, false),
     per_county,
     crops(true, true, true, false, false, true, false),
     12,
     114,
     38,
     no_regions,
     whole_farm_scheme::every_combination,
     {{0, 2, 4, 6, 8, 10, no_column}},
     crops(true, true, true, true, false, true, true),
     sunflower_only},
    {39,
     "Ohio",
     88,
     bare,
     corn_soy_ww,
     per_county,
     corn_soy,
     6,
     2,
     39,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {40,
     "Oklahoma",
     77,
     prefixed,
     corn_soy_ww,
     per_county,
     crops(false, false, true, false, false, false, false),
     6,
     2,
     40,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
    {46,
     "South Dakota",
     66,
     bare,
     crops(true, true, true, false, false, false, true),
     per_county,
     crops(true, true, true, false, false, true, false),
     16,
     16,
     46,
     sd_regions,
     whole_farm_scheme::four_combinations,
     {{2, 4, 6, no_column, no_column, no_column, 0}},
     crops(true, true, true, false, false, false, true),
     none},
    {47,
     "Tennessee",
     95,
     prefixed,
     corn_soy_ww,
     never,
     none,
     6,
     2,
     21,
     no_regions,
     whole_farm_scheme::corn_and_soybeans,
     {{0, 2, no_column, no_column, no_column, no_column, 4}},
     crops(true, true, true, false, false, false, true),
     none},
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
