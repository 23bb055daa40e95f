#pragma once

#include <cstddef>

struct farm_policy;

// What both scenario harnesses check once a scenario has loaded: what the
// policy stores loads back unchanged, an input refused before a save is
// refused after, and every output a user can take away (the comparison and
// the listings on a share of inputs, chosen by `input_size`).
void check_loaded_scenario(farm_policy& policy, std::size_t input_size);
