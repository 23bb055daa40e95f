#pragma once

// The 330 X terms of the whole-farm regression. The per-crop variables are
// read from the policy once; each term is then a product of them.

#include "county/state_table.h"

#include <array>

class policy_rating;

inline constexpr int whole_farm_term_count = whole_farm_x_count;

struct whole_farm_variables {
    std::array<double, whole_farm_crop_count> r{}; // aph_bar_sections of crops 1..6
    std::array<double, whole_farm_crop_count> s{}; // liability_share
    std::array<double, whole_farm_crop_count> v{}; // price_volatility
    std::array<double, whole_farm_crop_count> y{}; // yield ratio
    double k = 0.0;                                // whole-farm coverage / 100
    double k_squared = 0.0;                        // (L x L) / 10000
};

whole_farm_variables read_whole_farm_variables(const policy_rating& policy);

using whole_farm_term_values = std::array<double, whole_farm_term_count>;

// The 330 terms of the regression, in X index order.
whole_farm_term_values whole_farm_terms(const whole_farm_variables& vars);

// Tells the policy's sink that the combination of whole-farm crops has no
// column in the state's table ("Invalid b value index -1"), when the unit holds
// more than one crop; a single crop is simply not rated.
void alert_missing_whole_farm_column(const policy_rating& policy, int column);

// q(i, j) = s(i) / s(j) for crops 1..6; 0 when s(j) is not above 0.
double share_quotient(const std::array<double, whole_farm_crop_count>& s, int i, int j);
