#pragma once

#include "cli/output_format.h"
#include "cli/risk_options.h"
#include "cli/what_if_options.h"

#include <optional>
#include <string>
#include <vector>

struct command_row;

// What the command line asks for.
enum class cli_action {
    help,    // --help, -h or help: the usage text
    version, // --version
    command, // a command of the table (cli/commands.h)
};

struct cli_request {
    cli_action action = cli_action::help;
    const command_row* command = nullptr; // the command's row, with cli_action::command
    std::optional<std::string> data_dir;
    std::optional<std::string> scenario_file;
    int crop_number = 0;   // crop page commands
    int first_pattern = 0; // test
    int last_pattern = 0;
    output_format format = output_format::text; // compare, crop, whole-farm, batch
    std::vector<std::string> batch_files;       // batch
    std::string pdf_file;                       // quote
    bool a4_paper = false;                      // quote: A4 rather than Letter
    std::string state;                          // data-check STATE: FIPS code, postal abbreviation or name
    std::string export_dir;                     // data-export
    risk_request risk;                          // compare: what coverage buys
    what_if_request what_if;                    // whatif: the season named
};

// Either a request or a usage error to report (exit status 2).
struct cli_parse_result {
    std::optional<cli_request> request;
    std::string error;
};

// Reads the global options, then a command of the table with what its row
// says it takes.
cli_parse_result parse_command_line(const std::vector<std::string>& arguments);

// The command as the usage shows it: "crop N", "data-check [STATE]", "quote --pdf FILE".
std::string command_synopsis(const command_row& row);

// The --help text, its list of commands and formats made from the table; also
// shown after a usage error.
std::string usage_text();
