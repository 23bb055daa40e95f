#pragma once

// The standard normal quantile: x with P(Z <= x) = p, for 0 < p < 1.
// Wichura's rational approximations (algorithm AS 241, relative error about
// 1e-16), written out so every platform turns a uniform into the same normal.
double inverse_normal(double p);
