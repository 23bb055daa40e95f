#pragma once

#include <string>
#include <vector>

struct coefficient_table;
struct reference_data;

// A single-crop coefficient this many times the largest of the reference
// table's same X index is far outside it.
inline constexpr double far_outside_factor = 10.0;

// One line per state (or only `state_fips` when nonzero) whose single-crop
// table holds a coefficient far outside `reference`: how many, and the first.
// Tables may differ, so these are warnings; a table that is far off can rate
// premiums above their liability.
std::vector<std::string> coefficient_range_warnings(const reference_data& data,
                                                    const coefficient_table& reference, int state_fips = 0);

// The shipped Illinois single-crop table, the range others are compared with.
const coefficient_table& shipped_illinois_single_crop_table();
