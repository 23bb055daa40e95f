#pragma once

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_inputs.h"

#include <array>
#include <string>
#include <vector>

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

// Every coverage level a unit may choose, in percent.
inline constexpr std::array<int, 5> coverage_levels{65, 70, 75, 80, 85};

// The coverage levels the county offers for the crop: 65, 70 and 75, with 80
// and 85 where it offers the crop at high coverage (a crop the county does
// not offer never is).
std::vector<int> offered_coverage_levels(const reference_data& data, int state_fips, int county_fips,
                                         int crop_number);

// "the county does not offer 80% coverage for Corn" when the crop's coverage
// level is a level (1..100) the county does not offer; empty otherwise. The
// units are rated at the stored level all the same.
std::string unoffered_coverage_text(const reference_data& data, const policy_inputs& inputs, int crop_number);

// The three answers for every crop, asked once.
struct crop_questions {
    per_crop<bool> offered{};
    per_crop<bool> rated{};
    per_crop<bool> in_whole_farm{};
};
crop_questions ask_crop_questions(const policy_inputs& inputs, const county_values& county);

// How many crops form the whole-farm unit; it needs two or more.
int crops_in_whole_farm_unit(const crop_questions& questions);
