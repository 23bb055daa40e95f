#pragma once

#include "cli/output_format.h"
#include "model/risk_assumptions.h"
#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"

#include <string>
#include <vector>

class profile_store;
class qsettings_profile_store;
struct cli_request;
struct policy_inputs;
struct reference_data;
struct risk_request;

// What each record buys, on the [Risk] assumptions of `store` (null: the
// defaults) with --draws and --seed over them, and with --budget the budget's
// verdicts. A stored assumption no one can mean leaves every figure empty and
// goes to `problems`, as refused cells do; so do correlations that cannot
// hold together.
struct record_payments {
    risk_assessment assessment;
    std::vector<budget_verdict> verdicts; // empty without --budget
};
record_payments risk_record_payments(const risk_request& request, profile_store* store,
                                     const policy_inputs& inputs, const reference_data& data,
                                     const std::vector<coverage_record>& records,
                                     std::vector<std::string>& problems);

// The table of the records with their payment figures (and the budget's mark with --budget).
record_table risk_record_table(const risk_request& request, const std::vector<coverage_record>& records,
                               const record_payments& payments);

// The [Risk] assumptions where the policy comes from (the scenario file, else
// the user's stored settings) over the defaults. Values no one can mean are
// named in `refused` and keep their defaults; names the program does not read
// go to `warnings`.
risk_assumptions stored_risk_assumptions(const cli_request& request, std::vector<std::string>& refused,
                                         std::vector<std::string>& warnings);

// Warnings for the names of the store's [Risk] group the program does not read.
std::vector<std::string> unknown_risk_key_warnings(const qsettings_profile_store& store);

// `compare --risk`: the comparison with the payment fields, on the scenario's
// [Risk] assumptions (the user's stored ones without --scenario).
std::string comparison_risk_records_text(const cli_request& request, const policy_inputs& inputs,
                                         const reference_data& data, std::vector<std::string>& notices,
                                         std::vector<std::string>& problems);
