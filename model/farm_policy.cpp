#include "model/farm_policy.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_sink.h"

#include <algorithm>

farm_policy::farm_policy(const reference_data& data)
    : policy_rating(data, static_cast<const policy_inputs&>(*this), silent_alert_sink::instance()) {
    reset_defaults();
}

farm_policy::farm_policy() : farm_policy(builtin_reference_data()) {}

farm_policy::farm_policy(const reference_data& data, const policy_inputs& inputs)
    : policy_inputs(inputs),
      policy_rating(data, static_cast<const policy_inputs&>(*this), silent_alert_sink::instance()) {
    county_yield = county().county_yield;
}

void farm_policy::reset_defaults() {
    inputs() = policy_inputs{};
    derived() = policy_derived{};
    refresh_county_values();
}

void farm_policy::refresh_county_values() {
    county_yield = county().county_yield;
    for (const int crop : all_crops())
        for (insurance_unit& unit : units(crop))
            unit.county_yield = county_yield[crop];
}

void farm_policy::copy_from(const farm_policy& other) {
    inputs() = other.inputs(); // a deep copy: the units are new ones
    derived() = other.derived();
    rate_on(other.data()); // drops the county read from this policy's data set
    set_alert_sink(&other.alerts());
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
        list.add().county_yield = county_yield[crop_number];
        ++k;
    }
    while (k > n && k > 0) {
        list.remove(list.last());
        --k;
    }
}
