#include "county/county_lookup.h"

#include "county/crops.h"

#include <algorithm>

namespace {

const std::vector<county_record>* counties_of(const reference_data& data, int state_fips) {
    const int slot = state_slot(state_fips);
    return slot < 0 ? nullptr : &data.counties[static_cast<std::size_t>(slot)];
}

// Codes are compared exactly as stored: 1 is not Colorado's 8001.
const county_record* find_county(const reference_data& data, int state_fips, int county_fips) {
    const int row = find_county_row(data, state_fips, county_fips);
    return row < 0 ? nullptr : &(*counties_of(data, state_fips))[static_cast<std::size_t>(row)];
}

// The county number within the state, whichever code form the code has.
int county_number_within_state(int state_fips, int county_fips) {
    const int prefix = state_fips * 1000;
    return county_fips > prefix ? county_fips % prefix : county_fips;
}

} // namespace

int find_county_row(const reference_data& data, int state_fips, int county_fips) {
    const std::vector<county_record>* counties = counties_of(data, state_fips);
    if (!counties)
        return -1;
    return data.county_rows.find(state_slot(state_fips), *counties, county_fips);
}

int county_row_count(const reference_data& data, int state_fips) {
    const std::vector<county_record>* counties = counties_of(data, state_fips);
    if (!counties)
        return 0;
    return std::min(county_count(state_fips), static_cast<int>(counties->size()));
}

int county_fips_at(const reference_data& data, int state_fips, int row) {
    const std::vector<county_record>* counties = counties_of(data, state_fips);
    if (!counties || row < 0 || row >= static_cast<int>(counties->size()))
        return 0;
    return (*counties)[static_cast<std::size_t>(row)].county_fips;
}

std::string county_name(const reference_data& data, int state_fips, int county_fips) {
    const county_record* county = find_county(data, state_fips, county_fips);
    return county ? county->name : std::string();
}

county_values lookup_county_values(const reference_data& data, int state_fips, int county_fips) {
    county_values values;
    const county_record* county = find_county(data, state_fips, county_fips);
    if (!county)
        return values;
    const rated_state& state = *find_rated_state(state_fips);
    for (const int crop : all_crops())
        if (state.stores_yield[crop])
            values.county_yield[crop] = static_cast<double>(county->county_yield[crop]);
    values.area = county->region_flag == state.second_region_flag ? state.regions[1].id : state.regions[0].id;
    return values;
}

bool high_coverage_offered(const reference_data& data, int state_fips, int county_fips, int crop_number) {
    const rated_state* state = find_rated_state(state_fips);
    if (!state)
        return false;
    switch (state->coverage_rule) {
    case high_coverage_rule::always:
        return true;
    case high_coverage_rule::never:
        return false;
    case high_coverage_rule::per_county:
        break;
    }
    if (!is_crop_number(crop_number) || !state->per_county_flag[crop_number])
        return false;
    const int wanted = county_number_within_state(state_fips, county_fips);
    for (const county_record& county : *counties_of(data, state_fips))
        if (county_number_within_state(state_fips, county.county_fips) == wanted)
            return county.high_coverage[crop_number] != 0;
    return false;
}
