#pragma once

#include "rating/record_table.h"
#include "risk/coverage_risk.h"

#include <vector>

// The yield model each rated crop was drawn with, one record per crop: what
// the payment figures assume of its yield, and what its history gave.
record_table crop_yield_table(const std::vector<crop_yield_figures>& crop_yields);

// The units with a yield history of their own, one record per unit.
record_table unit_yield_table(const std::vector<crop_yield_figures>& crop_yields);
