// The county questions of a policy: which crops its state and county offer,
// and which of them it rates.
#include "model/farm_policy.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/state_table.h"

bool farm_policy::crop_offered_in_state(int crop_number) const {
    if (!is_crop_number(crop_number))
        return false;
    const int rows = county_row_count(data(), state_fips);
    for (int row = 0; row < rows; ++row) {
        const county_values values =
            lookup_county_values(data(), state_fips, county_fips_at(data(), state_fips, row));
        if (values.county_yield[crop_slot(crop_number)] != 0.0)
            return true;
    }
    return false;
}

bool farm_policy::crop_offered(int crop_number) const {
    if (!is_crop_number(crop_number))
        return false;
    const rated_state* state = find_rated_state(state_fips);
    if (state == nullptr)
        return false;
    const std::size_t c = crop_slot(crop_number);
    if (state->offered_anyway[c])
        return true;
    return state->offered_crops[c] && county().county_yield[c] != 0.0;
}

bool farm_policy::crop_rated(int crop_number) const {
    return crop_offered(crop_number) && crop_selected[crop_slot(crop_number)];
}

bool farm_policy::crop_in_whole_farm(int crop_number) const {
    return crop_number != crop_winter_wheat && crop_rated(crop_number);
}
