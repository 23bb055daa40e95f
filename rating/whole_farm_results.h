#pragma once

#include <array>

// Figures of the whole-farm unit and the per-crop enterprise units that
// compute_whole_farm_results returns; per-crop entries at crop_number - 1.
struct whole_farm_results {
    std::array<double, 7> mean_aph_yield{}; // acre-weighted mean APH yield
    double arg_minimum = 0.0;               // guarantee per acre at 65%, to cents
    double arg_maximum = 0.0;               // guarantee per acre at 85%, unrounded
    double premium_rate = 0.0;              // after the minimum-rate rule
    bool rate_limited = false;              // the minimum-rate rule raised it
    double total_premium = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    std::array<double, 7> enterprise_subsidy{};
    std::array<double, 7> enterprise_producer_premium{};
};
