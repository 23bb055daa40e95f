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

class workspace;

// A --data directory ("data") in the workspace: test_data::illinois_tables()
// with made-up yields for Colorado 8001 (Corn, Soybeans, Spring Wheat, Winter
// Wheat). Empty when the county file has no Colorado 8001 row.
std::string write_fixture_data(const workspace& space);

// A --data directory ("sparse") holding test_data::missing_tables(): Minnesota
// yields in Becker only, no single-crop table but Illinois's, no whole-farm
// table. Empty when it cannot be written.
std::string write_missing_tables_data(const workspace& space);

} // namespace zavo_test
