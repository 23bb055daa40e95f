#pragma once

#include <string>
#include <vector>

struct farm_policy;
class profile_store;

// A scenario file holds what the settings hold, plus the inputs the settings
// leave out: which crops are ticked, the enterprise and whole-farm coverage
// levels and the prevented-planting factors. Everything lives in the section
// "Settings"; a value that is absent leaves its field as it is. The quote
// details (model/quote_details.h) live in "Quote"; an absent one is empty.

// The settings load, then the extras. Meant for a policy whose unit lists are
// empty (a new one, or one after reset_defaults).
// The payment model's assumptions live in "Risk" (model/risk_scenario.h); the
// returned lines name the values no one can mean, which keep what they held.
// The budget lives in "Budget" (model/budget_keys.h): save_scenario writes it;
// the scenario reader reads it with load_budget, a fault there a warning.
std::vector<std::string> load_scenario(farm_policy& policy, profile_store& store);

void save_scenario(const farm_policy& policy, profile_store& store);
