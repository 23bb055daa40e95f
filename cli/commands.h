#pragma once

// The commands of the zavo tool, in one table: per command its name as typed,
// what it takes, which --format values it accepts, its line of the usage text
// and its function. The parser reads the table (cli/command_line.h), the usage
// text is made from it, and main runs the row's function.

#include "cli/command_handlers.h"
#include "cli/output_format.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

struct cli_request;
struct reference_data;

// What a command takes after its name; the parser reads each kind into the
// request and names the command in its errors.
enum class argument_kind {
    none,           // nothing more
    crop_number,    // N, 1 to 7: crop_number
    pattern_pair,   // FIRST LAST, 1 to 63 each: first_pattern, last_pattern
    optional_state, // [STATE], FIPS code, abbreviation or name: state
    directory,      // DIR: export_dir
    files,          // FILE..., one or more: batch_files
};

// Options a command takes, as bits. No row sets format_option: a row takes
// --format when its `formats` are not empty.
enum command_option : unsigned {
    no_option = 0,
    pdf_file_option = 1u << 0, // --pdf FILE, which the command needs: pdf_file
    paper_option = 1u << 1,    // --paper letter|a4: a4_paper
    risk_option = 1u << 2,     // --risk [--draws N] [--seed S] [--budget D] [--objective O]: risk
    format_option = 1u << 3,   // --format FORMAT, one of the row's formats: format
    what_if_option = 1u << 4,  // --price CROP=PRICE,... --yield CROP=YIELD,...: what_if
};

// Runs a parsed request on the rating data in use; returns the exit status.
using command_function = int (*)(const cli_request& request, const reference_data& data);

// A row's function: the text a command rates on the scenario's policy, which
// main prints through print_rated, or a command that prints on its own. It
// cannot be empty: a row without one does not compile.
class command_handler {
public:
    constexpr command_handler(rated_text text) : function_(text) {}
    constexpr command_handler(command_function run) : function_(run) {}
    command_handler(std::nullptr_t) = delete;
    constexpr const std::variant<rated_text, command_function>& function() const { return function_; }
    constexpr bool empty() const {
        return std::visit([](auto function) { return function == nullptr; }, function_);
    }

private:
    std::variant<rated_text, command_function> function_;
};

struct command_row {
    std::string_view name; // as typed: "crop", "copy crop"
    argument_kind arguments;
    format_set formats; // what --format takes after the command; empty: no --format
    unsigned options;   // command_option bits
    // The usage text's description, after the synopsis; each "\n" starts a
    // line under the one before.
    std::string_view help;
    command_handler handler;
};

// The commands, in the order the usage text lists them.
std::span<const command_row> command_table();
