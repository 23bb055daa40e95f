#pragma once

#include "model/risk_assumptions.h"

#include <string>
#include <vector>

class profile_store;

inline constexpr const char* risk_section = "Risk";

// Reads the scenario's [Risk] group over `assumptions`: a key that is absent
// keeps its value, so a file without the group gives the defaults. A value
// that is not a number as a whole, or that check_risk_assumptions refuses,
// is named in the returned lines and leaves its field as it was.
std::vector<std::string> load_risk_assumptions(profile_store& store, risk_assumptions& assumptions);

void save_risk_assumptions(const risk_assumptions& assumptions, profile_store& store);

// One line for each name of the [Risk] group the program does not read (a
// misspelled key would otherwise leave its default in use unnoticed).
std::vector<std::string> unknown_risk_keys(const std::vector<std::string>& stored_names);
