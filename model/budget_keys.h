#pragma once

#include "model/budget_plan.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class profile_store;

// The [Budget] keys of a scenario file, described once: load, save, the list
// of known keys and the assumptions panel read this table.

inline constexpr const char* budget_section = "Budget";

enum class budget_key_kind {
    crop_limit, // "10 per acre" or "2000 dollars" for the crop; "%s" in the name is the crop's
    farm_limit, // the same for the whole-farm unit
    objective,  // a budget_objective_key
};

struct budget_key {
    std::string_view name;
    budget_key_kind kind;
    std::string_view label;       // the panel's words
    std::string_view object_name; // its control's (a crop's gets "_" and the crop's compact name)
    std::string_view tip;         // one line, a farmer's words
    std::string_view whats_this;  // the longer text of What's This
};

std::span<const budget_key> budget_keys();
const budget_key& budget_key_of(budget_key_kind kind);

// The key's name for a crop (crop limits), or as it stands.
std::string budget_key_name(const budget_key& key, int crop_number = 0);

// "12.5 per acre", "2000 dollars": the stored text of a limit, and its reading.
std::string budget_limit_value(const budget_limit& limit);
std::optional<budget_limit> parse_budget_limit(std::string_view text);

// Reads the [Budget] group over `budget`: an absent key keeps its value. A
// value that cannot be read is named in the returned lines and keeps its field.
std::vector<std::string> load_budget(profile_store& store, coverage_budget& budget);
void save_budget(const coverage_budget& budget, profile_store& store);
// One line for each name of the [Budget] group the program does not read.
std::vector<std::string> unknown_budget_keys(const std::vector<std::string>& stored_names);
