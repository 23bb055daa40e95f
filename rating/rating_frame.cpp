/*
 * Builds a rating_frame by looking up the policy's place once, and starts a record from that
 * place's county yields.
 */
#include "rating/rating_frame.h"

#include "rating/derived_record.h"

rating_frame frame_of(const policy_inputs& inputs, const reference_data& data, alert_sink& alerts) {
    return {inputs, data, place_of(inputs, data), alerts};
}

policy_derived fresh_record(const rating_frame& frame) {
    policy_derived record;
    record_county_yields(record, frame.place.county.county_yield);
    return record;
}
