#pragma once

#include "county/crops.h"

#include <array>

// What rating derives from a policy's inputs and the reference data: the
// county's reference yields, the enterprise units, the sections factor, the
// liability shares and the guarantees and premiums per acre. Only the rating
// operations write it; a page's figures carry the record as it stood after
// the page was rated. Per-crop arrays hold crop c at position c - 1.
struct policy_derived {
    std::array<double, crop_count> county_yield{};
    std::array<double, crop_count> aph_bar{};
    std::array<double, crop_count> yldbar{};
    std::array<double, crop_count> county_yield_max{};
    std::array<double, crop_count> sub{};
    std::array<double, crop_count> aph_bar_sections{};
    std::array<double, crop_count> liability_share{};
    std::array<double, crop_count> enterprise_guarantee_per_acre{}; // SRG
    double whole_farm_guarantee_per_acre = 0.0;
    double whole_farm_sub = 0.0;
    std::array<double, crop_count> guarantee_65_per_acre{};
    std::array<double, crop_count> enterprise_premium_per_acre{};
    double whole_farm_premium_per_acre = 0.0;
    std::array<double, crop_count> enterprise_premium{};

    bool operator==(const policy_derived&) const = default;
};
