#pragma once

// Where a policy is rated, looked up in the data set once per rating and
// handed to every step: the state's row and tables, the county's values and
// region, what the data holds for the pages, and the county questions. Inputs
// that differ only in coverage levels share one place.

#include "county/county_lookup.h"
#include "model/county_questions.h"
#include "rating/rating_availability.h"

struct policy_inputs;

struct rating_place {
    const rated_state* state = nullptr;                   // null for a state the calculator does not rate
    const rating_region* region = nullptr;                // the county's region of `state`
    const coefficient_table* single_crop_table = nullptr; // null where the data set has none
    const coefficient_table* whole_farm_table = nullptr;  // the one the state reads
    county_values county;
    rating_availability availability;
    crop_questions crops;
};

rating_place place_of(const policy_inputs& inputs, const reference_data& data);
