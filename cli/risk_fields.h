#pragma once

#include "cli/output_format.h"
#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/risk_assumptions.h"

#include <string>
#include <vector>

class profile_store;
class qsettings_profile_store;
struct cli_request;
struct policy_inputs;
struct reference_data;
struct risk_request;

// The payment fields `--risk` adds to every record, before the note:
// expected_payment_per_acre, expected_payment, expected_payment_se,
// payment_chance, net_cost_per_acre, loss_ratio, bad_year_revenue_per_acre,
// bad_year_revenue_uninsured_per_acre, and with --budget best_within_budget.
std::vector<std::string> risk_record_fields(const risk_request& request);

// Those fields' values for each record, on the [Risk] assumptions of `store`
// (null: the defaults) with --draws and --seed over them. A stored assumption
// no one can mean leaves every value empty and goes to `problems`, as refused
// cells do; so do correlations that cannot hold together.
std::vector<std::vector<table_value>> risk_record_values(const risk_request& request, profile_store* store,
                                                         const policy_inputs& inputs,
                                                         const reference_data& data,
                                                         const std::vector<coverage_record>& records,
                                                         std::vector<std::string>& problems);

// The [Risk] assumptions where the policy comes from (the scenario file, else
// the user's stored settings) over the defaults. Values no one can mean are
// named in `refused` and keep their defaults; names the program does not read
// go to `warnings`.
risk_assumptions stored_risk_assumptions(const cli_request& request, std::vector<std::string>& refused,
                                         std::vector<std::string>& warnings);

// Warnings for the names of the store's [Risk] group the program does not read.
std::vector<std::string> unknown_risk_key_warnings(const qsettings_profile_store& store);

// Puts the fields in before the table's last field (the note), and the values
// before the last field of the rows from first_row on.
void insert_fields_before_note(record_table& table, const std::vector<std::string>& fields);
void insert_values_before_note(record_table& table, const std::vector<std::vector<table_value>>& values,
                               std::size_t first_row);

// `compare --risk`: the comparison with the payment fields, on the scenario's
// [Risk] assumptions (the user's stored ones without --scenario).
std::string comparison_risk_records_text(const cli_request& request, const policy_inputs& inputs,
                                         const reference_data& data, std::vector<std::string>& notices,
                                         std::vector<std::string>& problems);
