#pragma once

// What each command of the table (cli/commands.cpp) does once its command line
// is read and the rating data is loaded: each handler prints the command's
// output and returns the exit status.

#include "cli/standard_output.h"

#include <string>

struct cli_request;
struct reference_data;

constexpr int exit_done = 0;
constexpr int exit_input_error = 1;
constexpr int exit_usage = 2;

// The pages, listings and comparison, rated on the scenario's policy.
int crop_page_command(const cli_request& request, const reference_data& data);
int whole_farm_page_command(const cli_request& request, const reference_data& data);
int copy_crop_command(const cli_request& request, const reference_data& data);
int copy_whole_farm_command(const cli_request& request, const reference_data& data);
int combination_test_command(const cli_request& request, const reference_data& data);
int acreage_loop_command(const cli_request& request, const reference_data& data);
int b_values_command(const cli_request& request, const reference_data& data);
int compare_command(const cli_request& request, const reference_data& data);
// The rating data itself, many scenario files, the printed quote.
int data_check_command(const cli_request& request, const reference_data& data);
int data_export_command(const cli_request& request, const reference_data& data);
int batch_command(const cli_request& request, const reference_data& data);
int quote_command(const cli_request& request, const reference_data& data);
