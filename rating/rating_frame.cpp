#include "rating/rating_frame.h"

#include "model/policy_inputs.h"

rating_frame frame_of(const policy_inputs& inputs, const reference_data& data, alert_sink& alerts) {
    const county_values county = lookup_county_values(data, inputs.state_fips, inputs.county_fips);
    return {inputs, data, county, ask_crop_questions(inputs, county), alerts};
}
