#pragma once

// The one rounding rule of every money and rate figure: a scaled fraction above
// 0.49999 rounds up (so 0.499995 already does), toward plus infinity for
// negative values too. A negative place count behaves as 0.
double round_to_places(double x, int places);
