#pragma once

// What every step of one rating reads besides its own arguments: the inputs
// and the data set, with the county's values and the county questions asked
// once for the policy's state and county.

#include "county/county_lookup.h"
#include "model/county_questions.h"

class alert_sink;
struct policy_inputs;
struct reference_data;

struct rating_frame {
    const policy_inputs& inputs;
    const reference_data& data;
    county_values county;
    crop_questions crops;
    alert_sink& alerts;
};

rating_frame frame_of(const policy_inputs& inputs, const reference_data& data, alert_sink& alerts);
