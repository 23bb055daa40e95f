#pragma once

#include <string_view>

struct farm_policy;

// What both scenario harnesses check once a scenario has loaded: what the
// policy stores loads back unchanged, an input refused before a save is
// refused after, and every output a user can take away (the comparison and
// the listings on a share of inputs, chosen from the input's bytes).
void check_loaded_scenario(farm_policy& policy, std::string_view input);
