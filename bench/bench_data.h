#pragma once

#include "county/reference_data.h"

class farm_policy;

namespace bench_data {

inline constexpr int north_dakota = 38;
inline constexpr int bench_county = 105; // the last of the state's 53 counties

// A complete North Dakota data set for timing only: 53 counties, the last one
// offering crops 1..6, and full single-crop (12 columns) and whole-farm (114
// columns) tables of made-up coefficients. None of it is rating data.
reference_data north_dakota_data();

// Six North Dakota crops with seven units each in the bench county.
void load_six_crop_policy(farm_policy& policy);

} // namespace bench_data
