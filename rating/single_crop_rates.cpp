#include "rating/single_crop_rates.h"

#include "model/policy_inputs.h"
#include "rating/columns.h"
#include "rating/rating_frame.h"
#include "rating/single_crop_terms.h"
#include "text/rounding.h"

namespace {

double rate_in_column(const rating_frame& frame, int crop_number, bool harvest_option,
                      const single_crop_terms& x) {
    const rating_place& place = frame.place;
    const int column = b_value_column(place.state, place.region, crop_number, harvest_option);
    if (column == no_column)
        return 0.0;
    return round_to_places(single_crop_sum(place.single_crop_table, column, x), 4);
}

} // namespace

double unit_premium_rate(const rating_frame& frame, int crop_number, const insurance_unit& unit) {
    if (!is_crop_number(crop_number))
        return 0.0;
    return rate_in_column(frame, crop_number, frame.inputs.harvest_guarantee[crop_number],
                          unit_terms(frame.inputs, crop_number, unit));
}

double enterprise_premium_rate(const rating_frame& frame, int crop_number, const enterprise_unit& unit,
                               double r) {
    if (!is_crop_number(crop_number))
        return 0.0;
    return rate_in_column(frame, crop_number, frame.inputs.harvest_guarantee[crop_number],
                          enterprise_terms(frame.inputs, crop_number, unit, r));
}

double whole_farm_crop_premium_rate(const rating_frame& frame, int crop_number, const enterprise_unit& unit,
                                    double r) {
    if (!is_crop_number(crop_number))
        return 0.0;
    return rate_in_column(frame, crop_number, frame.inputs.harvest_guarantee_whole_farm,
                          whole_farm_crop_terms(frame.inputs, crop_number, unit, r));
}
