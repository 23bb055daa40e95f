#pragma once

// The 330 X terms of the whole-farm regression. The per-crop variables are
// gathered once; each term is then a product of them.

#include "county/crops.h"
#include "county/state_table.h"

#include <array>

struct coefficient_table;
struct policy_inputs;

inline constexpr int whole_farm_term_count = whole_farm_x_count;

// Per whole-farm crop 1..6 (Winter Wheat's entries are not read).
struct whole_farm_variables {
    per_crop<double> r{};   // aph_bar_sections
    per_crop<double> s{};   // liability_share
    per_crop<double> v{};   // price_volatility
    per_crop<double> y{};   // yield ratio
    double k = 0.0;         // whole-farm coverage / 100
    double k_squared = 0.0; // (L x L) / 10000
};

// From each crop's rate variable R, liability share, mean yield and largest
// reference yield.
whole_farm_variables whole_farm_variables_of(const policy_inputs& inputs, const per_crop<double>& r,
                                             const per_crop<double>& s, const per_crop<double>& yldbar,
                                             const per_crop<double>& county_yield_max);

// Y: yldbar (to 1 place) over the largest reference yield; 0 without one.
double yield_ratio(double yldbar, double county_yield_max);

using whole_farm_term_values = std::array<double, whole_farm_term_count>;

// The 330 terms of the regression, in X index order.
whole_farm_term_values whole_farm_terms(const whole_farm_variables& vars);

// Sum of X x B in a column of the whole-farm table the state reads (as a
// rating looked it up; every B is 0 without one), each product rounded to 9
// places; the sum itself is not rounded.
double whole_farm_sum(const coefficient_table* table, int column, const whole_farm_term_values& x);

// q(i, j) = s(i) / s(j) for crops 1..6; 0 when s(j) is not above 0.
double share_quotient(const per_crop<double>& s, int i, int j);
