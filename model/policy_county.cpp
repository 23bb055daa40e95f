// The county questions of a policy: which crops its state and county offer,
// and which of them it rates.
#include "model/farm_policy.h"

#include "county/county_lookup.h"
#include "county/crops.h"

namespace {

constexpr int idaho = 16;
constexpr int illinois = 17;
constexpr int indiana = 18;
constexpr int michigan = 26;
constexpr int north_dakota = 38;

} // namespace

bool farm_policy::crop_offered_in_state(int crop_number) const {
    if (!is_crop_number(crop_number))
        return false;
    const int rows = county_count(state_fips);
    for (int row = 0; row < rows; ++row) {
        const county_values values =
            lookup_county_values(data(), state_fips, county_fips_at(data(), state_fips, row));
        if (values.county_yield[static_cast<std::size_t>(crop_number - 1)] != 0.0)
            return true;
    }
    return false;
}

bool farm_policy::crop_offered(int crop_number) const {
    if (!is_crop_number(crop_number))
        return false;
    const county_values values = lookup_county_values(data(), state_fips, county_fips);
    const bool has_yield = values.county_yield[static_cast<std::size_t>(crop_number - 1)] != 0.0;
    switch (crop_number) {
    case crop_corn:
    case crop_soybeans:
        return state_fips != idaho && has_yield;
    case crop_spring_wheat:
        return state_fips != illinois && state_fips != indiana && state_fips != michigan && has_yield;
    case crop_canola:
    case crop_barley:
        return (state_fips == idaho || state_fips == north_dakota) && has_yield;
    case crop_sunflower:
        // Every North Dakota county, whatever its yield.
        return state_fips == north_dakota;
    case crop_winter_wheat:
        return has_yield;
    default:
        return false;
    }
}

bool farm_policy::crop_rated(int crop_number) const {
    return crop_offered(crop_number) && crop_selected[static_cast<std::size_t>(crop_number - 1)];
}

bool farm_policy::crop_in_whole_farm(int crop_number) const {
    return crop_number != crop_winter_wheat && crop_rated(crop_number);
}
