#pragma once

#include "county/crops.h"
#include "model/unit_list.h"

#include <array>

namespace policy_defaults {

template <class T> constexpr std::array<T, crop_count> every_crop(T value) {
    std::array<T, crop_count> values{};
    values.fill(value);
    return values;
}

// The single-precision defaults are kept as the widened floats, not as the
// nearest doubles: the worked examples were computed with them.
inline constexpr std::array<double, crop_count> price{
    static_cast<double>(2.8f), static_cast<double>(6.6f), 3.0, 1.0, 1.0, 1.0, 1.0};
inline constexpr std::array<double, crop_count> price_volatility{0.2, 0.18, 0.17, 0.1, 0.1, 0.1, 0.1};
inline constexpr double pp_factor_plus5 = static_cast<double>(1.02f);
inline constexpr double pp_factor_plus10 = static_cast<double>(1.05f);
inline constexpr int coverage_level = 65;

} // namespace policy_defaults

// Everything the user enters for one policy: where it is, which crops it
// rates, their units, prices, coverage levels and options. A default record is
// a new document's policy. Per-crop arrays hold crop c at position c - 1.
struct policy_inputs {
    int state_fips = 17;
    int county_fips = 1;
    std::array<bool, crop_count> crop_selected = policy_defaults::every_crop(true);
    std::array<bool, crop_count> harvest_guarantee{};
    bool harvest_guarantee_whole_farm = false;
    std::array<int, crop_count> sections = policy_defaults::every_crop(1);
    std::array<unit_list, crop_count> unit_lists;
    std::array<double, crop_count> price = policy_defaults::price;
    std::array<int, crop_count> coverage_level = policy_defaults::every_crop(policy_defaults::coverage_level);
    std::array<int, crop_count> enterprise_coverage_level =
        policy_defaults::every_crop(policy_defaults::coverage_level);
    int whole_farm_coverage_level = policy_defaults::coverage_level;
    std::array<double, crop_count> pp_factor_plus5 =
        policy_defaults::every_crop(policy_defaults::pp_factor_plus5);
    std::array<double, crop_count> pp_factor_plus10 =
        policy_defaults::every_crop(policy_defaults::pp_factor_plus10);
    // Prevented-planting choice: 0 none, 1 plus 5%, 2 plus 10% (pp_factor_choice).
    std::array<int, crop_count> pp_select{};
    std::array<int, crop_count> pp_select_enterprise{};
    int pp_select_whole_farm = 0;
    std::array<double, crop_count> price_volatility = policy_defaults::price_volatility;

    bool operator==(const policy_inputs&) const = default;

    unit_list& units(int crop_number) { return unit_lists[crop_slot(crop_number)]; }
    const unit_list& units(int crop_number) const { return unit_lists[crop_slot(crop_number)]; }
};
