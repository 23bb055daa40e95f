// The commands are the rows of one table (cli/commands.h); the tool reads the
// command line, loads the rating data and runs the row's function.

#include "cli/tool_main.h"

#include "cli/command_handlers.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/quote_companion.h"
#include "cli/standard_output.h"
#include "county/reference_data.h"
#include "county/reference_parser.h"
#include "zavo_build.h"

#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// A rated text is printed through print_rated; any other command prints its own.
int run_command(const command_row& row, const cli_request& request, const reference_data& data) {
    if (const rated_text* text = std::get_if<rated_text>(&row.handler.function()))
        return print_rated(request, data, *text);
    return std::get<command_function>(row.handler.function())(request, data);
}

int run(int argc, char** argv) {
    const cli_parse_result parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.request) {
        print_error(parsed.error);
        std::fputs(usage_text().c_str(), stderr);
        return exit_usage;
    }
    const cli_request& request = *parsed.request;
    if (request.action == cli_action::help) {
        print(usage_text());
        return exit_done;
    }
    if (request.action == cli_action::version) {
        print(std::string("zavo ") + zavo_build::version_text + "\n");
        return exit_done;
    }

    // Before anything is loaded or printed, so the companion starts afresh.
    if (request.command->name == "quote" && !installed_quote_pdf_writer())
        return run_quote_companion(argv);

    std::optional<reference_data> loaded_data;
    if (request.data_dir) {
        reference_load_result loaded = load_reference_directory(*request.data_dir);
        if (!loaded.ok()) {
            print_error("invalid data directory " + *request.data_dir + ":");
            for (const std::string& error : loaded.errors)
                std::fprintf(stderr, "%s\n", error.c_str());
            return exit_input_error;
        }
        loaded_data = std::move(loaded.data);
    }
    const reference_data& data = loaded_data ? *loaded_data : builtin_reference_data();

    return run_command(*request.command, request, data);
}

} // namespace

int run_tool(int argc, char** argv) {
    return finish_standard_output(run(argc, argv));
}
