#include "model/farm_policy.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_sink.h"

#include <algorithm>

farm_policy::farm_policy(const reference_data& data) : data(&data), alerts(&silent_alert_sink::instance()) {
    reset_defaults();
}

farm_policy::farm_policy() : farm_policy(builtin_reference_data()) {}

farm_policy::farm_policy(const reference_data& data, const policy_inputs& inputs)
    : inputs(inputs), data(&data), alerts(&silent_alert_sink::instance()) {
    derived.county_yield = lookup_county_values(data, inputs.state_fips, inputs.county_fips).county_yield;
}

void farm_policy::reset_defaults() {
    inputs = policy_inputs{};
    quote = quote_details{};
    risk = risk_assumptions{};
    budget = coverage_budget{};
    derived = policy_derived{};
    refresh_county_values();
}

void farm_policy::start_new_farm() {
    for (const int crop : all_crops())
        inputs.units(crop).clear();
    quote_details kept;
    for (const quote_detail_field& field : quote_detail_fields)
        if (field.remembered)
            kept.*field.member = quote.*field.member;
    quote = kept;
}

void farm_policy::refresh_county_values() {
    derived.county_yield = lookup_county_values(*data, inputs.state_fips, inputs.county_fips).county_yield;
    for (const int crop : all_crops())
        for (insurance_unit& unit : inputs.units(crop))
            unit.county_yield = derived.county_yield[crop];
}

void farm_policy::set_unit_count(int crop_number, int n) {
    if (!is_crop_number(crop_number))
        return;
    // The pages show seven unit rows; more units could be neither seen nor
    // edited, and a huge count must not exhaust memory.
    n = std::min(n, max_units_per_crop);
    unit_list& list = inputs.units(crop_number);
    int k = list.count();
    while (k < n) {
        // A new unit starts from the county's reference yield, as the page shows it.
        list.add().county_yield = derived.county_yield[crop_number];
        ++k;
    }
    while (k > n && k > 0) {
        list.remove(list.last());
        --k;
    }
}
