#pragma once

#include <string>
#include <string_view>
#include <vector>

struct farm_policy;

// What both scenario harnesses check once a scenario has loaded: what the
// policy stores loads back unchanged, an input refused before a save is
// refused after, and every output a user can take away (the comparison and
// the listings on a share of inputs, chosen from the input's bytes); the
// quote details and the reading's `messages` (warnings, refusals), which
// quote what the file holds, as the records' texts and notices.
void check_loaded_scenario(farm_policy& policy, std::string_view input,
                           const std::vector<std::string>& messages);
