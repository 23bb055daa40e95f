#include "model/farm_policy.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_sink.h"
#include "model/prevented_planting.h"

#include <algorithm>

farm_policy::farm_policy(const reference_data& data) : data_(&data), alerts_(&silent_alert_sink::instance()) {
    reset_defaults();
}

farm_policy::farm_policy() : farm_policy(builtin_reference_data()) {}

farm_policy::farm_policy(const reference_data& data, const policy_inputs& inputs)
    : policy_inputs(inputs), data_(&data), alerts_(&silent_alert_sink::instance()) {
    county_yield = county().county_yield;
}

void farm_policy::set_alert_sink(alert_sink* sink) {
    alerts_ = sink != nullptr ? sink : &silent_alert_sink::instance();
}

void farm_policy::alert(const std::string& text) const {
    alerts_->alert(text);
}

void farm_policy::reset_defaults() {
    inputs() = policy_inputs{};
    derived() = policy_derived{};
    refresh_county_values();
}

const county_values& farm_policy::county() const {
    if (county_state_fips_ == 0 || county_state_fips_ != state_fips || county_county_fips_ != county_fips) {
        county_ = lookup_county_values(*data_, state_fips, county_fips);
        county_state_fips_ = state_fips;
        county_county_fips_ = county_fips;
    }
    return county_;
}

void farm_policy::refresh_county_values() {
    county_yield = county().county_yield;
    for (const int crop : all_crops())
        for (insurance_unit& unit : units(crop))
            unit.county_yield = county_yield[crop_slot(crop)];
}

void farm_policy::copy_from(const farm_policy& other) {
    inputs() = other.inputs(); // a deep copy: the units are new ones
    derived() = other.derived();
    data_ = other.data_;
    alerts_ = other.alerts_;
    county_state_fips_ = 0; // the other data set may differ
}

void farm_policy::set_unit_count(int crop_number, int n) {
    if (!is_crop_number(crop_number))
        return;
    // The pages show seven unit rows; more units could be neither seen nor
    // edited, and a huge count must not exhaust memory.
    n = std::min(n, max_units_per_crop);
    unit_list& list = units(crop_number);
    int k = list.count();
    while (k < n) {
        // A new unit starts from the county's reference yield, as the page shows it.
        list.add().county_yield = county_yield[static_cast<std::size_t>(crop_number - 1)];
        ++k;
    }
    while (k > n && k > 0) {
        list.remove(list.last());
        --k;
    }
}

double farm_policy::pp_factor(int crop_number) const {
    if (!is_crop_number(crop_number))
        return 1.0;
    const std::size_t c = crop_slot(crop_number);
    return pp_factor_by_selection(pp_select[c], pp_factor_plus5[c], pp_factor_plus10[c]);
}

double farm_policy::pp_factor_enterprise(int crop_number) const {
    if (!is_crop_number(crop_number))
        return 1.0;
    const std::size_t c = crop_slot(crop_number);
    return pp_factor_by_selection(pp_select_enterprise[c], pp_factor_plus5[c], pp_factor_plus10[c]);
}

double farm_policy::whole_farm_pp_factor(const std::array<double, 7>& weights) const {
    double total = 0.0;
    double plus5_sum = 0.0;
    double plus10_sum = 0.0;
    for (const int crop : all_crops()) {
        if (!crop_in_whole_farm(crop))
            continue;
        const std::size_t c = crop_slot(crop);
        total = total + weights[c];
        plus5_sum = plus5_sum + pp_factor_plus5[c] * weights[c];
        plus10_sum = plus10_sum + pp_factor_plus10[c] * weights[c];
    }
    // No crop of the whole-farm unit, or no weight: nothing to raise.
    if (total == 0.0)
        return 1.0;
    return pp_factor_by_selection(pp_select_whole_farm, plus5_sum / total, plus10_sum / total);
}
