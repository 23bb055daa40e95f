#pragma once

// The one rounding rule of every money and rate figure: a scaled fraction above
// 0.49999 rounds up (so 0.499995 already does), toward plus infinity for
// negative values too. A negative place count behaves as 0.
double round_to_places(double x, int places);

// Rounded down to `places` (0 or more), so a figure shown is never above the
// value; noise below a millionth of the last place is taken for the figure it
// misses (104.9999999 is 105).
double round_down_to_places(double value, int places);
