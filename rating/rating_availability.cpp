#include "rating/rating_availability.h"

#include "county/reference_data.h"
#include "county/state_table.h"

namespace {

std::string name_of(int state_fips) {
    const std::string_view name = state_name(state_fips);
    return name.empty() ? "state " + std::to_string(state_fips) : std::string(name);
}

} // namespace

rating_availability rating_availability_of(const reference_data& data, int state_fips) {
    rating_availability availability;
    const bool single_crop = data.single_crop_table(state_fips) != nullptr;
    if (!single_crop)
        availability.single_crop_missing = "No single-crop rating table for " + name_of(state_fips) +
                                           " is loaded: premiums cannot be rated.";
    if (!single_crop)
        availability.whole_farm_missing = availability.single_crop_missing;
    else if (data.whole_farm_table(state_fips) == nullptr)
        availability.whole_farm_missing = "No whole-farm rating table for " + name_of(state_fips) +
                                          " is loaded: whole-farm premiums cannot be rated.";
    return availability;
}
