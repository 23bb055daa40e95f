#pragma once

#include <string>

class farm_policy;

// Six characters naming a crop pattern (bit 32 Corn ... bit 1 Barley): "C" for
// a crop in the pattern with the Harvest Guarantee Option, "R" without it, "0"
// for a crop outside it. Only the six lowest bits count: 64 reads "000000".
std::string pattern_label(int pattern, bool harvest_flag);

// Names a whole-farm column by the policy's ticked crops 1..6 and option,
// prefixed by the region in Minnesota ("MN-N", "MN-S") and South Dakota
// ("SD-E", "SD-W") and by the state abbreviation elsewhere ("IARR0000").
std::string whole_farm_column_label(const farm_policy& policy, bool sd_east, bool mn_north);
