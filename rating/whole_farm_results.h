#pragma once

#include "county/crops.h"
#include "model/policy_derived.h"

// Figures of the whole-farm unit and the per-crop enterprise units as the
// whole-farm page is rated.
struct whole_farm_results {
    per_crop<double> mean_aph_yield{}; // acre-weighted mean APH yield
    double arg_minimum = 0.0;          // guarantee per acre at 65%, to cents
    double arg_maximum = 0.0;          // guarantee per acre at 85%, unrounded
    double premium_rate = 0.0;         // after the minimum-rate rule
    // A rate times the largest load on it (prevented planting, unit factor):
    // the largest share of a unit's liability its premium takes.
    double loaded_rate = 0.0;
    bool rate_limited = false; // the minimum-rate rule raised it
    double total_premium = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    per_crop<double> enterprise_premium_rate{};
    per_crop<double> enterprise_loaded_rate{};
    per_crop<double> enterprise_subsidy{};
    per_crop<double> enterprise_producer_premium{};
};

// The whole-farm unit and every enterprise unit rated, with the derived
// record as the rating left it.
struct whole_farm_rating {
    whole_farm_results results;
    policy_derived derived;
};
