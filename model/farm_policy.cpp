#include "model/farm_policy.h"

#include "county/county_lookup.h"
#include "model/alert_sink.h"
#include "model/crops.h"

#include <algorithm>

namespace {

std::size_t slot(int crop_number) {
    return static_cast<std::size_t>(crop_number - 1);
}

// The single-precision defaults are kept as the widened floats, not as the
// nearest doubles: the published figures were computed with them.
constexpr std::array<double, 7> default_price{
    static_cast<double>(2.8f), static_cast<double>(6.6f), 3.0, 1.0, 1.0, 1.0, 1.0};
constexpr std::array<double, 7> default_price_volatility{0.2, 0.18, 0.17, 0.1, 0.1, 0.1, 0.1};
constexpr double default_pp_factor_plus5 = static_cast<double>(1.02f);
constexpr double default_pp_factor_plus10 = static_cast<double>(1.05f);

double pp_factor_by_selection(int selection, double plus5, double plus10) {
    switch (selection) {
    case 1:
        return plus5;
    case 2:
        return plus10;
    default:
        return 1.0;
    }
}

} // namespace

farm_policy::farm_policy(const reference_data& data) : data_(&data), alerts_(&silent_alert_sink::instance()) {
    reset_defaults();
}

farm_policy::farm_policy() : farm_policy(builtin_reference_data()) {}

void farm_policy::set_alert_sink(alert_sink* sink) {
    alerts_ = sink != nullptr ? sink : &silent_alert_sink::instance();
}

void farm_policy::alert(const std::string& text) const {
    alerts_->alert(text);
}

void farm_policy::reset_defaults() {
    state_fips = 17;
    county_fips = 1;
    harvest_guarantee_whole_farm = false;

    crop_selected.fill(true);
    harvest_guarantee.fill(false);

    coverage_level.fill(65);
    enterprise_coverage_level.fill(65);
    whole_farm_coverage_level = 65;

    pp_factor_plus5.fill(default_pp_factor_plus5);
    pp_factor_plus10.fill(default_pp_factor_plus10);
    pp_select.fill(0);
    pp_select_enterprise.fill(0);
    pp_select_whole_farm = 0;

    enterprise_guarantee_per_acre.fill(0.0);
    whole_farm_guarantee_per_acre = 0.0;
    sections.fill(1);
    price = default_price;

    for (auto& list : unit_lists)
        list.clear();

    county_yield.fill(0.0);
    refresh_county_values();

    price_volatility = default_price_volatility;

    aph_bar.fill(0.0);
    yldbar.fill(0.0);
    county_yield_max.fill(0.0);
    sub.fill(0.0);
    aph_bar_sections.fill(0.0);
    liability_share.fill(0.0);
    whole_farm_sub = 0.0;
    guarantee_65_per_acre.fill(0.0);
    enterprise_premium_per_acre.fill(0.0);
    whole_farm_premium_per_acre = 0.0;
    enterprise_premium.fill(0.0);
}

void farm_policy::refresh_county_values() {
    county_yield = lookup_county_values(*data_, state_fips, county_fips).county_yield;
    for (int crop = 1; crop <= crop_count; ++crop)
        for (insurance_unit& unit : units(crop))
            unit.county_yield = county_yield[slot(crop)];
}

void farm_policy::copy_from(const farm_policy& other) {
    // Copying onto itself would clear the very lists it reads from.
    if (&other == this)
        return;

    state_fips = other.state_fips;
    county_fips = other.county_fips;
    crop_selected = other.crop_selected;
    harvest_guarantee = other.harvest_guarantee;
    harvest_guarantee_whole_farm = other.harvest_guarantee_whole_farm;

    for (int crop = 1; crop <= crop_count; ++crop) {
        unit_list& list = units(crop);
        list.clear();
        for (const insurance_unit& source : other.units(crop))
            list.add().copy_values(source);
    }

    whole_farm_guarantee_per_acre = other.whole_farm_guarantee_per_acre;
    enterprise_guarantee_per_acre = other.enterprise_guarantee_per_acre;
    sections = other.sections;
    price = other.price;
    coverage_level = other.coverage_level;
    enterprise_coverage_level = other.enterprise_coverage_level;
    whole_farm_coverage_level = other.whole_farm_coverage_level;
    pp_factor_plus5 = other.pp_factor_plus5;
    pp_factor_plus10 = other.pp_factor_plus10;
    pp_select = other.pp_select;
    pp_select_enterprise = other.pp_select_enterprise;
    pp_select_whole_farm = other.pp_select_whole_farm;
    price_volatility = other.price_volatility;

    aph_bar = other.aph_bar;
    county_yield = other.county_yield;
    yldbar = other.yldbar;
    county_yield_max = other.county_yield_max;
    sub = other.sub;
    aph_bar_sections = other.aph_bar_sections;
    liability_share = other.liability_share;
    whole_farm_sub = other.whole_farm_sub;
    guarantee_65_per_acre = other.guarantee_65_per_acre;
    enterprise_premium_per_acre = other.enterprise_premium_per_acre;
    whole_farm_premium_per_acre = other.whole_farm_premium_per_acre;
    enterprise_premium = other.enterprise_premium;

    data_ = other.data_;
    alerts_ = other.alerts_;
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
    const std::size_t c = slot(crop_number);
    return pp_factor_by_selection(pp_select[c], pp_factor_plus5[c], pp_factor_plus10[c]);
}

double farm_policy::pp_factor_enterprise(int crop_number) const {
    if (!is_crop_number(crop_number))
        return 1.0;
    const std::size_t c = slot(crop_number);
    return pp_factor_by_selection(pp_select_enterprise[c], pp_factor_plus5[c], pp_factor_plus10[c]);
}

double farm_policy::whole_farm_pp_factor(const std::array<double, 7>& weights) const {
    double total = 0.0;
    double plus5_sum = 0.0;
    double plus10_sum = 0.0;
    for (int crop = 1; crop <= crop_count; ++crop) {
        if (!crop_in_whole_farm(crop))
            continue;
        const std::size_t c = slot(crop);
        total = total + weights[c];
        plus5_sum = plus5_sum + pp_factor_plus5[c] * weights[c];
        plus10_sum = plus10_sum + pp_factor_plus10[c] * weights[c];
    }
    // No crop of the whole-farm unit, or no weight: nothing to raise.
    if (total == 0.0)
        return 1.0;
    switch (pp_select_whole_farm) {
    case 0:
        return total / total;
    case 1:
        return plus5_sum / total;
    case 2:
        return plus10_sum / total;
    default:
        return 1.0;
    }
}
