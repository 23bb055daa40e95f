#pragma once

#include <string>
#include <vector>

namespace zavo_test {

// "name=value" lines of a [Settings] section; with `escaped`, the keys are
// written as QSettings writes them (blanks as %20).
std::string settings_file(const std::vector<std::string>& values, bool escaped = false);

// The worked single unit: Illinois county 1, Corn at coverage 75, 65% rate
// 0.05, APH yield 120, reference yield 116, 100 acres, share 1.0.
std::vector<std::string> worked_unit_values();

// The Illinois whole-farm worked example: the two Corn units, one Soybeans unit,
// whole-farm coverage 70.
std::vector<std::string> whole_farm_example_values();

} // namespace zavo_test
