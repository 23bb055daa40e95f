#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for.
enum class cli_command {
    help,
    version,          // --version
    crop_page,        // crop N
    whole_farm_page,  // whole-farm
    copy_crop,        // copy crop N
    copy_whole_farm,  // copy whole-farm
    combination_test, // test FIRST LAST
    acreage_loop,     // acreage-loop
    b_values,         // b-values
    data_check,       // data-check [STATE]
    data_export,      // data-export DIR
    compare,          // compare
    batch,            // batch FILE...
    quote,            // quote --pdf FILE
};

// How figures are written: tab-separated text, CSV or JSON.
enum class output_format { text, csv, json };

struct cli_request {
    cli_command command = cli_command::help;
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
};

// Either a request or a usage error to report (exit status 2).
struct cli_parse_result {
    std::optional<cli_request> request;
    std::string error;
};

cli_parse_result parse_command_line(const std::vector<std::string>& arguments);

// The --help text; also shown after a usage error.
std::string usage_text();
