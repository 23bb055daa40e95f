#pragma once

// What each command of the table (cli/commands.cpp) does once its command line
// is read and the rating data is loaded. A command that rates the scenario's
// policy is a rated_text, which print_rated runs and prints; the others print
// their output themselves. Each returns the exit status.

#include "cli/standard_output.h"

#include <string>
#include <vector>

struct cli_request;
struct reference_data;
struct farm_policy;
struct scenario_report;
class alert_batch;

constexpr int exit_done = 0;
constexpr int exit_input_error = 1;
constexpr int exit_usage = 2;

// What a page, a listing or the comparison prints, rated on the policy; a
// figure that cannot be shown is added to `problems`.
using rated_text = std::string (*)(const cli_request& request, const farm_policy& policy,
                                   const scenario_report& report, alert_batch& alerts,
                                   std::vector<std::string>& problems);

// Runs `text` on the policy a new document would hold and prints it: exit
// status 1 when the policy cannot be read or a figure cannot be shown.
int print_rated(const cli_request& request, const reference_data& data, rated_text text);

// The pages, listings and comparison, rated on the scenario's policy.
std::string crop_page_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                             alert_batch& alerts, std::vector<std::string>& problems);
std::string whole_farm_page_output(const cli_request& request, const farm_policy& policy,
                                   const scenario_report&, alert_batch& alerts,
                                   std::vector<std::string>& problems);
std::string copy_crop_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                             alert_batch& alerts, std::vector<std::string>& problems);
std::string copy_whole_farm_output(const cli_request& request, const farm_policy& policy,
                                   const scenario_report&, alert_batch& alerts,
                                   std::vector<std::string>& problems);
std::string combination_test_output(const cli_request& request, const farm_policy& policy,
                                    const scenario_report&, alert_batch& alerts,
                                    std::vector<std::string>& problems);
std::string acreage_loop_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                                alert_batch& alerts, std::vector<std::string>& problems);
std::string b_values_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                            alert_batch& alerts, std::vector<std::string>& problems);
std::string comparison_output(const cli_request& request, const farm_policy& policy,
                              const scenario_report& report, alert_batch& alerts,
                              std::vector<std::string>& problems);
std::string what_if_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                           alert_batch& alerts, std::vector<std::string>& problems);

// The rating data itself, many scenario files, the printed quote.
int data_check_command(const cli_request& request, const reference_data& data);
int data_export_command(const cli_request& request, const reference_data& data);
int batch_command(const cli_request& request, const reference_data& data);
int quote_command(const cli_request& request, const reference_data& data);
