#pragma once

// A unit's revenue guarantee per acre at a coverage level, to cents, as its
// row of the crop page shows it.
double unit_revenue_guarantee(int coverage_level, double price, double aph_yield);
