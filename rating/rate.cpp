/*
 * The rating engine's entry points. Each builds a rating_frame from the inputs and data, which
 * looks the place up once, and hands it to the step that forms the figure. Single-unit and crop
 * rates pass silent_alert_sink::instance() instead of a caller's sink, while page and whole-farm
 * ratings pass the caller's sink. Variants without a starting record begin from fresh_record,
 * which holds only the county's reference yields; the others start from the record they are given.
 */
#include "rating/rate.h"

#include "model/alert_sink.h"
#include "rating/derived_record.h"
#include "rating/enterprise_unit.h"
#include "rating/rating_frame.h"
#include "rating/single_crop_rates.h"
#include "rating/whole_farm_premium.h"
#include "rating/whole_farm_rate.h"

namespace {

// A crop's enterprise unit written into a fresh record, R of every crop
// formed, and the rate `rate_of` gives.
template <typename Rate>
rated_value rate_crop(const policy_inputs& inputs, int crop_number, const reference_data& data,
                      Rate rate_of) {
    // The record is built before the crop check, so a number that is not a crop still returns a
    // fresh record, with rate 0.
    const rating_frame frame = frame_of(inputs, data, silent_alert_sink::instance());
    rated_value rated{0.0, fresh_record(frame)};
    if (!is_crop_number(crop_number))
        return rated;
    policy_derived& d = rated.derived;
    const enterprise_unit unit = build_enterprise_unit(inputs, crop_number);
    record_enterprise_unit(d, crop_number, unit);
    record_rate_variables(d, inputs);
    // rate_of receives d.aph_bar_sections[crop_number] only after the two record steps, so it sees
    // whatever value they leave in the record.
    rated.rate = rate_of(frame, crop_number, unit, d.aph_bar_sections[crop_number]);
    return rated;
}

} // namespace

// Calls lookup_county_values with the same arguments place_of uses, so it yields the same record
// as fresh_record(frame) without building a frame.
policy_derived fresh_record(const policy_inputs& inputs, const reference_data& data) {
    policy_derived record;
    record_county_yields(record,
                         lookup_county_values(data, inputs.state_fips, inputs.county_fips).county_yield);
    return record;
}

double rate_unit(const policy_inputs& inputs, int crop_number, const insurance_unit& unit,
                 const reference_data& data) {
    return unit_premium_rate(frame_of(inputs, data, silent_alert_sink::instance()), crop_number, unit);
}

rated_value rate_enterprise(const policy_inputs& inputs, int crop_number, const reference_data& data) {
    return rate_crop(inputs, crop_number, data, enterprise_premium_rate);
}

rated_value rate_whole_farm_crop(const policy_inputs& inputs, int crop_number, const reference_data& data) {
    return rate_crop(inputs, crop_number, data, whole_farm_crop_premium_rate);
}

whole_farm_rating rate_whole_farm_results(const policy_inputs& inputs, const reference_data& data,
                                          alert_sink& alerts) {
    const rating_frame frame = frame_of(inputs, data, alerts);
    return rate_whole_farm_unit(frame, fresh_record(frame));
}

rated_value rate_whole_farm_regression(const policy_inputs& inputs, const policy_derived& start,
                                       const reference_data& data, alert_sink& alerts) {
    // regression is a local, so its record is moved into the result rather than copied.
    whole_farm_regression regression = rate_whole_farm_regression(frame_of(inputs, data, alerts), start);
    return {regression.rate, std::move(regression.derived)};
}

// Both rate_crop_page overloads share one frame step; this one only supplies a fresh record as the
// start.
crop_page_results rate_crop_page(const policy_inputs& inputs, int crop_number, const reference_data& data,
                                 alert_sink& alerts) {
    const rating_frame frame = frame_of(inputs, data, alerts);
    return rate_crop_page(frame, fresh_record(frame), crop_number);
}

crop_page_results rate_crop_page(const policy_inputs& inputs, const policy_derived& start, int crop_number,
                                 const reference_data& data, alert_sink& alerts) {
    return rate_crop_page(frame_of(inputs, data, alerts), start, crop_number);
}

// Like rate_crop_page, the overload without a record starts from fresh_record(frame).
whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const reference_data& data,
                                        alert_sink& alerts) {
    const rating_frame frame = frame_of(inputs, data, alerts);
    return rate_whole_farm_page(frame, fresh_record(frame));
}

whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const policy_derived& start,
                                        const reference_data& data, alert_sink& alerts) {
    return rate_whole_farm_page(frame_of(inputs, data, alerts), start);
}
