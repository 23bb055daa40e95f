#pragma once

#include "cli/output_format.h"
#include "model/risk_assumptions.h"
#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"

#include <string>
#include <vector>

struct farm_policy;
struct risk_request;
struct scenario_report;

// What each record buys, on the policy's assumptions (--draws and --seed read
// over the file's), and with --budget (or the scenario's [Budget]) the budget's verdicts. An assumption read
// for the policy that no one can mean (`refused`) leaves every figure empty and goes to `problems`, as
// refused cells do; so do correlations that cannot hold together.
struct record_payments {
    risk_assessment assessment;
    std::vector<budget_verdict> verdicts; // empty without a budget
};
record_payments risk_record_payments(const risk_request& request, const farm_policy& policy,
                                     const std::vector<std::string>& refused,
                                     const std::vector<coverage_record>& records,
                                     std::vector<std::string>& problems);

// `compare --risk`: the comparison with the payment fields (and the budget's
// mark with --budget or the scenario's budget), on the assumptions the policy was read with.
std::string comparison_risk_records_text(const risk_request& request, output_format format,
                                         const farm_policy& policy, const scenario_report& report,
                                         std::vector<std::string>& notices,
                                         std::vector<std::string>& problems);
