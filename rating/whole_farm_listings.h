#pragma once

#include "rating/whole_farm_labels.h"

#include <string>

class farm_policy;

// Texts the whole-farm page puts on the clipboard: tab-separated fields, CR LF
// line ends.

// The Copy text: the whole-farm regression listing (farm_policy::whole_farm_dump)
// followed by the whole-farm coverage, guarantee, premiums, prevented-planting
// factor and maximum county yields. Rates afresh, so alerts may repeat.
std::string whole_farm_copy_text(farm_policy& policy);

// The Test text: enterprise and whole-farm figures for crop patterns first..last
// in the policy's state and county. Works on the policy itself and leaves the
// ticks of crops 1..6 as the last pattern set them.
std::string combination_test_text(farm_policy& policy, int first_pattern, int last_pattern);

// The Acreage Loop Test: the whole-farm premium rate as each whole-farm crop's
// acreage grows from 10 to 2960 acres. Works on a copy; the policy is unchanged.
std::string acreage_loop_text(const farm_policy& policy);

// The B Value Dump: the single-crop and whole-farm coefficient tables of the
// policy's state, every whole-farm column once. Works on a copy.
std::string b_value_dump_text(const farm_policy& policy);
