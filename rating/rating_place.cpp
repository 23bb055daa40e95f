/*
 * Looks up where a policy is rated: the state row and county values, plus the region and both
 * tables only for a rated state. The availability and crop questions reuse the county values
 * already found.
 */
#include "rating/rating_place.h"

#include "model/policy_inputs.h"

rating_place place_of(const policy_inputs& inputs, const reference_data& data) {
    rating_place place;
    place.state = find_rated_state(inputs.state_fips);
    place.county = lookup_county_values(data, inputs.state_fips, inputs.county_fips);
    if (place.state != nullptr) {
        place.region = &region_of(*place.state, place.county.area);
        place.single_crop_table = data.single_crop_table(inputs.state_fips);
        place.whole_farm_table = data.whole_farm_table(inputs.state_fips);
    }
    place.availability = rating_availability_of(data, inputs.state_fips, inputs.county_fips, place.county);
    place.crops = ask_crop_questions(inputs, place.county);
    return place;
}
