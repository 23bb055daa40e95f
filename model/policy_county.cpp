// The county questions of a policy: which crops its state and county offer,
// and which of them it rates.
#include "model/policy_rating.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/state_table.h"

bool policy_rating::crop_offered_in_state(int crop_number) const {
    if (!is_crop_number(crop_number))
        return false;
    const int rows = county_row_count(data(), inputs().state_fips);
    for (int row = 0; row < rows; ++row) {
        const county_values values = lookup_county_values(data(), inputs().state_fips,
                                                          county_fips_at(data(), inputs().state_fips, row));
        if (values.county_yield[crop_number] != 0.0)
            return true;
    }
    return false;
}

bool policy_rating::crop_offered(int crop_number) const {
    if (!is_crop_number(crop_number))
        return false;
    const rated_state* state = find_rated_state(inputs().state_fips);
    if (state == nullptr)
        return false;
    if (state->offered_anyway[crop_number])
        return true;
    return state->offered_crops[crop_number] && county().county_yield[crop_number] != 0.0;
}

bool policy_rating::crop_rated(int crop_number) const {
    return crop_offered(crop_number) && inputs().crop_selected[crop_number];
}

bool policy_rating::crop_in_whole_farm(int crop_number) const {
    return crop_number != crop_winter_wheat && crop_rated(crop_number);
}
