#pragma once

#include "cli/output_format.h"

#include <string>
#include <vector>

struct cli_request;
struct policy_inputs;
struct reference_data;

// The payment fields `compare --risk` adds to every record, before the note:
// expected_payment_per_acre, expected_payment, expected_payment_se,
// payment_chance, net_cost_per_acre, loss_ratio, bad_year_revenue_per_acre,
// bad_year_revenue_uninsured_per_acre, and with --budget best_within_budget.
const std::vector<std::string>& risk_record_fields();

// The comparison with those fields, on the scenario's [Risk] assumptions
// (the user's stored ones without --scenario) with --draws and --seed over
// them. Assumptions no one can mean leave the fields empty and go to
// `problems`, as refused cells do.
std::string comparison_risk_records_text(const cli_request& request, const policy_inputs& inputs,
                                         const reference_data& data, std::vector<std::string>& notices,
                                         std::vector<std::string>& problems);
