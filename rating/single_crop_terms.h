#pragma once

// The fifteen X terms of the single-crop regressions, formed once per rating so
// the sums and the listings share one arithmetic.

#include "county/state_table.h"

#include <array>

class insurance_unit;
struct coefficient_table;
struct enterprise_unit;
struct policy_inputs;
struct reference_data;

inline constexpr int single_crop_term_count = single_crop_x_count;
using single_crop_terms = std::array<double, single_crop_term_count>;

// Terms of a basic or optional unit at the crop's coverage level.
single_crop_terms unit_terms(const policy_inputs& inputs, int crop_number, const insurance_unit& unit);
// Terms of the crop's enterprise unit of rate variable R (coverage products
// use the effective coverage K).
single_crop_terms enterprise_terms(const policy_inputs& inputs, int crop_number, const enterprise_unit& unit,
                                   double r);
// Terms of the crop inside the whole-farm unit.
single_crop_terms whole_farm_crop_terms(const policy_inputs& inputs, int crop_number,
                                        const enterprise_unit& unit, double r);

// Sum of X x B over the fifteen terms in a column of the state's table, each
// product rounded to 9 places before it is added; the sum itself is not rounded.
double single_crop_sum(const reference_data& data, int state_fips, int column, const single_crop_terms& x);
// The same in a table a rating looked up once; every B is 0 without one.
double single_crop_sum(const coefficient_table* table, int column, const single_crop_terms& x);

// C x C formed as an integer product without overflow.
double squared_percent(int percent);
