#pragma once

#include <optional>
#include <string>

struct reference_data;

// Which premiums the loaded data can rate for a state. A missing table means
// no premium at all, never a zero or a minimum-rate stand-in; guarantees need
// no table and are always rated.
struct rating_availability {
    // Why unit and enterprise premiums cannot be rated; empty when they can.
    std::string single_crop_missing;
    // Why whole-farm premiums cannot be rated; empty when they can.
    std::string whole_farm_missing;

    bool single_crop_rated() const { return single_crop_missing.empty(); }
    bool whole_farm_rated() const { return whole_farm_missing.empty(); }
};

rating_availability rating_availability_of(const reference_data& data, int state_fips);
