#pragma once

// Natural log and exponential from +, -, *, / and exact scaling by powers of
// two only. The C library picks its own code at run time (with or without
// fused multiply-add, by processor), which may change a last bit between
// machines; the simulated seasons must not. Accurate to a few units in the
// last place.
double portable_log(double x); // x > 0 and finite
double portable_exp(double x); // 0 below -746, infinity above 710
