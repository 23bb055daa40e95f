#pragma once

#include "county/reference_data.h"
#include "model/policy_inputs.h"

#include <vector>

namespace bench_data {

inline constexpr int north_dakota = 38;
inline constexpr int bench_county = 105; // the last of the state's 53 counties

// Which side of the whole-farm minimum-rate rule the fixture's whole-farm
// coefficients put a six-crop farm on.
enum class minimum_rate { not_applied, applied };

// A complete North Dakota data set for timing only: 53 counties, the last one
// offering crops 1..6, and full single-crop (12 columns) and whole-farm (114
// columns) tables of made-up coefficients: an intercept that gives a plausible
// rate (crop rates near 5%, the whole-farm rate near 3.5%, or near 0.5% so the
// minimum-rate rule lifts it) plus small terms, so every product is rounded as
// in real use. None of it is rating data.
reference_data north_dakota_data(minimum_rate rule);

// Six North Dakota crops with seven units each in the bench county; `variant`
// 0, 1, 2, ... changes acres, yields, rates, coverage levels and options.
policy_inputs six_crop_inputs(const reference_data& data, int variant = 0);

// A rotation of `count` different six-crop farms.
std::vector<policy_inputs> farm_rotation(const reference_data& data, int count);

} // namespace bench_data
