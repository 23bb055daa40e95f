#pragma once

#include <cstddef>
#include <span>

// The policy's arithmetic for one season, the one home of it: the simulated
// seasons, the what-if and any closed form read these.

// With the Harvest Guarantee Option a guarantee set at the entered price
// rises with a higher harvest price.
inline double harvest_guarantee_factor(double price, double harvest_price, bool harvest_option) {
    return harvest_option && harvest_price > price && price > 0.0 ? harvest_price / price : 1.0;
}

// What a guarantee pays against the revenue to count: the shortfall, never
// below 0.
inline double revenue_shortfall(double guarantee, double revenue) {
    const double shortfall = guarantee - revenue;
    return shortfall > 0.0 ? shortfall : 0.0;
}

// A unit's part of its crop's expected revenue, by which the whole-farm
// factor below weighs the crop: its APH yield at the entered price.
inline double expected_unit_revenue(double insured_acres, double aph_yield, double price) {
    return insured_acres * aph_yield * price;
}

// The whole-farm guarantee is a share of its crops' expected revenue; with
// the option each crop's part is recomputed at its harvest price: the factor
// on the guarantee, from each crop's expected revenue and harvest factor.
inline double whole_farm_guarantee_factor(std::span<const double> expected_revenue,
                                          std::span<const double> harvest_factor) {
    double expected_total = 0.0;
    double raised = 0.0;
    for (std::size_t c = 0; c < expected_revenue.size(); ++c) {
        expected_total += expected_revenue[c];
        raised += expected_revenue[c] * harvest_factor[c];
    }
    return expected_total > 0.0 ? raised / expected_total : 1.0;
}
