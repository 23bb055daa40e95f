#include "model/policy_rating.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_sink.h"
#include "model/prevented_planting.h"

policy_rating::policy_rating(const reference_data& data, const policy_inputs& inputs, alert_sink& alerts)
    : inputs_(&inputs), data_(&data), alerts_(&alerts) {}

void policy_rating::set_alert_sink(alert_sink* sink) {
    alerts_ = sink != nullptr ? sink : &silent_alert_sink::instance();
}

void policy_rating::alert(const std::string& text) const {
    alerts_->alert(text);
}

const county_values& policy_rating::county() const {
    const policy_inputs& in = inputs();
    if (county_state_fips_ == 0 || county_state_fips_ != in.state_fips ||
        county_county_fips_ != in.county_fips) {
        county_ = lookup_county_values(*data_, in.state_fips, in.county_fips);
        county_state_fips_ = in.state_fips;
        county_county_fips_ = in.county_fips;
    }
    return county_;
}

double policy_rating::pp_factor(int crop_number) const {
    if (!is_crop_number(crop_number))
        return 1.0;
    const policy_inputs& in = inputs();
    return pp_factor_by_selection(in.pp_select[crop_number], in.pp_factor_plus5[crop_number],
                                  in.pp_factor_plus10[crop_number]);
}

double policy_rating::pp_factor_enterprise(int crop_number) const {
    if (!is_crop_number(crop_number))
        return 1.0;
    const policy_inputs& in = inputs();
    return pp_factor_by_selection(in.pp_select_enterprise[crop_number], in.pp_factor_plus5[crop_number],
                                  in.pp_factor_plus10[crop_number]);
}

double policy_rating::whole_farm_pp_factor(const per_crop<double>& weights) const {
    const policy_inputs& in = inputs();
    double total = 0.0;
    double plus5_sum = 0.0;
    double plus10_sum = 0.0;
    for (const int crop : all_crops()) {
        if (!crop_in_whole_farm(crop))
            continue;
        total = total + weights[crop];
        plus5_sum = plus5_sum + in.pp_factor_plus5[crop] * weights[crop];
        plus10_sum = plus10_sum + in.pp_factor_plus10[crop] * weights[crop];
    }
    // No crop of the whole-farm unit, or no weight: nothing to raise.
    if (total == 0.0)
        return 1.0;
    return pp_factor_by_selection(in.pp_select_whole_farm, plus5_sum / total, plus10_sum / total);
}
