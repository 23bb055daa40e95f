#pragma once

#include "county/crops.h"

// Figures of the whole-farm unit and the per-crop enterprise units that
// compute_whole_farm_results returns.
struct whole_farm_results {
    per_crop<double> mean_aph_yield{}; // acre-weighted mean APH yield
    double arg_minimum = 0.0;          // guarantee per acre at 65%, to cents
    double arg_maximum = 0.0;          // guarantee per acre at 85%, unrounded
    double premium_rate = 0.0;         // after the minimum-rate rule
    bool rate_limited = false;         // the minimum-rate rule raised it
    double total_premium = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    per_crop<double> enterprise_subsidy{};
    per_crop<double> enterprise_producer_premium{};
};
