#pragma once

#include "model/overlaid_profile_store.h"
#include "risk/coverage_budget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What `--risk [--draws N] [--seed S] [--budget DOLLARS_PER_ACRE]
// [--objective floor|guarantee|net-cost]` ask for.
struct risk_request {
    bool on = false;
    std::optional<int> draws;
    std::optional<std::uint64_t> seed;
    std::optional<double> budget;
    std::optional<budget_objective> objective;
};

// --draws and --seed as the [Risk] values they replace, read in place of the
// scenario's (or the stored settings') whatever those hold.
std::vector<value_override> risk_option_overrides(const risk_request& request);

// Reads the value of one of --draws, --seed, --budget and --objective;
// the usage error when it is not one the option takes.
std::optional<std::string> read_risk_option(const std::string& option, const std::string& value,
                                            risk_request& request);

// An option given without --risk, or --objective without --budget.
std::optional<std::string> risk_request_problem(const risk_request& request, bool risk_value_given);
