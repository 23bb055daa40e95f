#pragma once

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_inputs.h"

struct reference_data;

// Which crops a policy's state and county offer, and which of them it rates.
// `county` is the county's values (lookup_county_values) for the policy's
// state and county.

// Some county of the state has a yield for the crop.
bool crop_offered_in_state(const reference_data& data, int state_fips, int crop_number);
bool crop_offered(int state_fips, const county_values& county, int crop_number);
// Offered and ticked.
bool crop_rated(const policy_inputs& inputs, const county_values& county, int crop_number);
// Rated, and a crop of the whole-farm unit (every crop but Winter Wheat).
bool crop_in_whole_farm(const policy_inputs& inputs, const county_values& county, int crop_number);

// The three answers for every crop, asked once.
struct crop_questions {
    per_crop<bool> offered{};
    per_crop<bool> rated{};
    per_crop<bool> in_whole_farm{};
};
crop_questions ask_crop_questions(const policy_inputs& inputs, const county_values& county);
