#pragma once

#include "risk/coverage_budget.h"

#include <cstdint>
#include <optional>
#include <string>

// What `--risk [--draws N] [--seed S] [--budget DOLLARS_PER_ACRE]
// [--objective floor|guarantee|net-cost]` ask for. Draws and seed given here
// override the scenario's [Risk] values.
struct risk_request {
    bool on = false;
    std::optional<int> draws;
    std::optional<std::uint64_t> seed;
    std::optional<double> budget;
    std::optional<budget_objective> objective;
};

// Reads the value of one of --draws, --seed, --budget and --objective;
// the usage error when it is not one the option takes.
std::optional<std::string> read_risk_option(const std::string& option, const std::string& value,
                                            risk_request& request);

// An option given without --risk, or --objective without --budget.
std::optional<std::string> risk_request_problem(const risk_request& request, bool risk_value_given);
