#pragma once

// What every step of one rating reads besides its own arguments: the inputs
// and the data set, with the place (the state's row and tables, the county's
// values and the county questions) looked up once for the policy.

#include "model/policy_derived.h"
#include "rating/rating_place.h"

class alert_sink;
struct policy_inputs;
struct reference_data;

struct rating_frame {
    const policy_inputs& inputs;
    const reference_data& data;
    rating_place place; // looked up for `inputs`, or for inputs that differ only in coverage levels
    alert_sink& alerts;
};

rating_frame frame_of(const policy_inputs& inputs, const reference_data& data, alert_sink& alerts);

// The record a rating starts from when none is given: the county's reference
// yields, nothing else.
policy_derived fresh_record(const rating_frame& frame);
