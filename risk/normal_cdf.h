#pragma once

// The standard normal distribution function P(Z <= x): Hart's rational
// approximation (double precision, absolute error about 1e-15), on
// portable_exp so every platform gives the same bits.
double normal_cdf(double x);
