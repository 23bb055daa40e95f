#pragma once

#include <string>
#include <vector>

struct reference_data;

// What data-check can tell of a single-crop table from its own counties: it
// rates a unit of each crop a county offers, at the county's reference yield
// (a yield ratio of 1), each coverage level the county offers, with and
// without the Harvest Guarantee Option, the crop's default price volatility
// and 65% rates of 0.01 to 0.50 (a unit's own rate and volatility are the
// user's, so it tries the range they commonly take). Counties that share a
// column and levels rate alike and are tried once.
inline constexpr int least_checked_rate_hundredths = 1;
inline constexpr int most_checked_rate_hundredths = 50;

// One line per state (or only `state_fips` when nonzero) whose single-crop
// table gives a rate below 0 or above 1 there: how many, and the first, with
// the county and the inputs.
std::vector<std::string> table_rate_warnings(const reference_data& data, int state_fips = 0);
