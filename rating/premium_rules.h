#pragma once

// The factors a premium is multiplied by besides its rate: the
// prevented-planting factor a unit kind chooses, and the subsidy share of a
// coverage level.

#include "county/crops.h"

struct policy_inputs;

// The crop's factor for its basic and optional units, and for its enterprise
// unit; 1 for a number that is not a crop.
double pp_factor(const policy_inputs& inputs, int crop_number);
double pp_factor_enterprise(const policy_inputs& inputs, int crop_number);
// The whole-farm unit's factor: the crops' plus-5 and plus-10 factors
// averaged with `weights` over the crops of the unit; 1 for a zero total.
double whole_farm_pp_factor(const policy_inputs& inputs, const per_crop<bool>& in_whole_farm,
                            const per_crop<double>& weights);

// Premium subsidy share by coverage level percent, for every kind of unit.
double subsidy_rate(int coverage_level);
