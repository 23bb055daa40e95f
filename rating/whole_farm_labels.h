#pragma once

#include "county/state_table.h"

#include <string>

struct policy_inputs;

// Six characters naming a crop pattern (bit 32 Corn ... bit 1 Barley): "C" for
// a crop in the pattern with the Harvest Guarantee Option, "R" without it, "0"
// for a crop outside it. Only the six lowest bits count: 64 reads "000000".
std::string pattern_label(int pattern, bool harvest_flag);

// Names a whole-farm column by the ticked crops 1..6 and option, prefixed by
// the region's label in a state of two regions ("MN-N", "SD-W") and by the
// state abbreviation elsewhere ("IARR0000").
std::string whole_farm_column_label(const policy_inputs& inputs, region area);
