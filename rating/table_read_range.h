#pragma once

// The inputs the rate tables are read at. A table's rate is a polynomial of
// the second degree in the rate variable (from the base rate), the yield
// ratio (APH yield over reference yield), the price volatility and the
// coverage; its coefficients hold for inputs like those it is read at. Far
// outside them any table gives rates that mean nothing, so a rate that is
// refused there is laid to the inputs, not to the table.

#include <string>
#include <vector>

struct policy_inputs;

// A base rate (written agreement or 65% rate) is a share of the liability:
// above 0 and at most 1.
inline constexpr double most_read_base_rate = 1.0;
// A yearly price volatility of 100%; markets move a few tenths a year.
inline constexpr double most_read_price_volatility = 1.0;
// An APH yield within a tenth to ten times its reference yield: a yield
// further off is no field's, and the squared yield term then rules the rate.
inline constexpr double read_yield_ratio_factor = 10.0;
// Coverage levels from the lowest a unit may choose to the highest
// (coverage_levels).

// What is outside that range, one text per input naming it as stored
// ("Price Volatility Corn = 5 is above 1"): for unit `unit_number` (from 1)
// of the crop at its coverage level.
std::vector<std::string> unit_inputs_outside_read_range(const policy_inputs& inputs, int crop_number,
                                                        int unit_number);
// For the crop's enterprise unit: every unit of the crop and its enterprise
// coverage level.
std::vector<std::string> enterprise_inputs_outside_read_range(const policy_inputs& inputs, int crop_number);
// For the whole-farm unit of the given crops at the whole-farm coverage level.
std::vector<std::string> whole_farm_inputs_outside_read_range(const policy_inputs& inputs,
                                                              const std::vector<int>& crops);
