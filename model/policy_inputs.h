#pragma once

#include "county/crops.h"
#include "model/unit_list.h"

namespace policy_defaults {

// The single-precision defaults are kept as the widened floats, not as the
// nearest doubles: the worked examples were computed with them.
inline constexpr per_crop<double> price{
    {static_cast<double>(2.8f), static_cast<double>(6.6f), 3.0, 1.0, 1.0, 1.0, 1.0}};
inline constexpr per_crop<double> price_volatility{{0.2, 0.18, 0.17, 0.1, 0.1, 0.1, 0.1}};
inline constexpr double pp_factor_plus5 = static_cast<double>(1.02f);
inline constexpr double pp_factor_plus10 = static_cast<double>(1.05f);
inline constexpr int coverage_level = 65;

} // namespace policy_defaults

// Everything the user enters for one policy: where it is, which crops it
// rates, their units, prices, coverage levels and options. A default record is
// a new document's policy.
struct policy_inputs {
    int state_fips = 17;
    int county_fips = 1;
    per_crop<bool> crop_selected = per_crop<bool>::every(true);
    per_crop<bool> harvest_guarantee{};
    bool harvest_guarantee_whole_farm = false;
    per_crop<int> sections = per_crop<int>::every(1);
    per_crop<unit_list> unit_lists;
    per_crop<double> price = policy_defaults::price;
    per_crop<int> coverage_level = per_crop<int>::every(policy_defaults::coverage_level);
    per_crop<int> enterprise_coverage_level = per_crop<int>::every(policy_defaults::coverage_level);
    int whole_farm_coverage_level = policy_defaults::coverage_level;
    per_crop<double> pp_factor_plus5 = per_crop<double>::every(policy_defaults::pp_factor_plus5);
    per_crop<double> pp_factor_plus10 = per_crop<double>::every(policy_defaults::pp_factor_plus10);
    // Prevented-planting choice: 0 none, 1 plus 5%, 2 plus 10% (pp_factor_choice).
    per_crop<int> pp_select{};
    per_crop<int> pp_select_enterprise{};
    int pp_select_whole_farm = 0;
    per_crop<double> price_volatility = policy_defaults::price_volatility;

    bool operator==(const policy_inputs&) const = default;

    unit_list& units(int crop_number) { return unit_lists[crop_number]; }
    const unit_list& units(int crop_number) const { return unit_lists[crop_number]; }
};
