// zavo: rates a stored or saved scenario exactly as the calculator pages
// would, and prints what they show or copy.

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/data_check.h"
#include "cli/figure_tables.h"
#include "cli/page_texts.h"
#include "cli/quote_pdf.h"
#include "cli/stderr_alert_sink.h"
#include "county/reference_parser.h"
#include "model/alert_batch.h"
#include "model/farm_policy.h"
#include "model/policy_input_check.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "rating/reference_export.h"
#include "zavo_build.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int exit_done = 0;
constexpr int exit_input_error = 1;
constexpr int exit_usage = 2;

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}
void print_error(const std::string& text) {
    std::fprintf(stderr, "zavo: %s\n", text.c_str());
}

// The policy a new document would hold: defaults, then the scenario file or
// the user's stored settings. Mistakes in a scenario are warned about on
// stderr; they change neither the figures nor the exit status.
bool load_policy(farm_policy& policy, const cli_request& request) {
    if (!request.scenario_file) {
        qsettings_profile_store store;
        policy.load_settings(store);
        return true;
    }
    if (const std::optional<std::string> problem = scenario_file_problem(*request.scenario_file)) {
        print_error(*problem);
        return false;
    }
    qsettings_profile_store store(*request.scenario_file, qsettings_profile_store::ini_access::read);
    if (!store.ok()) {
        print_error(describe_status(store));
        return false;
    }
    load_scenario(policy, store);
    for (const std::string& warning : scenario_warnings(policy, store.section_values(settings_section)))
        print_error("warning: " + warning);
    return true;
}

// The input problems behind what the command prints.
std::vector<input_problem> command_problems(const cli_request& request, const farm_policy& policy) {
    const std::vector<input_problem> all = check_policy_inputs(policy.inputs);
    if (request.command == cli_command::copy_crop)
        return crop_input_problems(all, request.crop_number);
    return whole_farm_input_problems(policy.inputs, *policy.data, all);
}

void take(std::vector<std::string>& problems, const std::vector<std::string>& more) {
    problems.insert(problems.end(), more.begin(), more.end());
}

void print_warnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        print_error("warning: " + warning);
}

// Rates on the policy's inputs as the pages would; the copy, test and dump
// texts start from their page as rated, so its alerts come first. A page's
// figure that needs a missing table is an empty field, with one warning per
// missing table; a figure that cannot be shown is empty too and its reason
// added to `problems`. The listings stay raw. The batch holds the run's
// alerts; a page's are passed on before its warnings.
std::string run(const cli_request& request, const farm_policy& policy, alert_batch& alerts,
                std::vector<std::string>& problems) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    switch (request.command) {
    case cli_command::crop_page: {
        const checked_crop_page page = rate_checked_crop_page(inputs, request.crop_number, data, alerts);
        take(problems, page.problems);
        alerts.pass_on();
        print_warnings(missing_data_warnings(data, page.results.availability, page.results.missing_data));
        if (request.format != output_format::text)
            return crop_page_records(page.results, request.crop_number, request.format);
        return crop_page_text(page.results);
    }
    case cli_command::whole_farm_page: {
        const checked_whole_farm_page page = rate_checked_whole_farm_page(inputs, data, alerts);
        take(problems, page.problems);
        alerts.pass_on();
        print_warnings(missing_data_warnings(data, page.figures.availability, page.figures.missing_data));
        if (request.format != output_format::text)
            return whole_farm_page_records(page.figures, request.format);
        return whole_farm_page_text(page.figures);
    }
    case cli_command::compare: {
        std::vector<std::string> notices;
        std::string text = comparison_records_text(inputs, data, request.format, notices, problems);
        print_warnings(notices);
        return text;
    }
    case cli_command::help:
    case cli_command::version:
    case cli_command::data_check:
    case cli_command::data_export:
    case cli_command::batch:
    case cli_command::quote:
        return {};
    default:
        break;
    }
    // A listing is all or nothing: with an input that cannot be meant it is
    // not printed at all.
    for (const input_problem& problem : command_problems(request, policy))
        problems.push_back(problem.text);
    if (!problems.empty())
        return {};
    switch (request.command) {
    case cli_command::copy_crop:
        rate_crop_page(inputs, request.crop_number, data, alerts); // the page was loaded once
        return crop_copy_text(inputs, request.crop_number, data, alerts);
    case cli_command::copy_whole_farm:
        return whole_farm_copy_text(inputs, rate_whole_farm(inputs, data, alerts).derived, data, alerts);
    case cli_command::combination_test:
        return combination_test_text(inputs, rate_whole_farm(inputs, data, alerts).derived,
                                     request.first_pattern, request.last_pattern, data, alerts);
    case cli_command::acreage_loop:
        return acreage_loop_text(inputs, rate_whole_farm(inputs, data, alerts).derived, data, alerts);
    case cli_command::b_values:
        return b_value_dump_text(inputs, rate_whole_farm(inputs, data, alerts).derived, data, alerts);
    default:
        return {};
    }
}

int run_data_check(const cli_request& request, const reference_data& data) {
    if (request.state.empty()) {
        print(data_check_text(data, request.data_dir ? *request.data_dir : std::string("built-in tables")));
        return exit_done;
    }
    const int state_fips = rated_state_named(request.state);
    if (state_fips == 0) {
        print_error("no rated state \"" + request.state + "\" (give its FIPS code, abbreviation or name)");
        return exit_usage;
    }
    print(state_layout_text(data, state_fips));
    return exit_done;
}

int run_data_export(const cli_request& request, const reference_data& data) {
    const std::vector<std::string> faults = export_reference_directory(data, request.export_dir);
    for (const std::string& fault : faults)
        print_error(fault);
    return faults.empty() ? exit_done : exit_input_error;
}

} // namespace

int main(int argc, char** argv) {
    const cli_parse_result parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.request) {
        print_error(parsed.error);
        std::fputs(usage_text().c_str(), stderr);
        return exit_usage;
    }
    const cli_request& request = *parsed.request;
    if (request.command == cli_command::help) {
        print(usage_text());
        return exit_done;
    }
    if (request.command == cli_command::version) {
        print(std::string("zavo ") + zavo_build::version_text + "\n");
        return exit_done;
    }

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

    if (request.command == cli_command::data_check)
        return run_data_check(request, data);
    if (request.command == cli_command::data_export)
        return run_data_export(request, data);

    const std::string data_name = request.data_dir ? *request.data_dir : std::string("built-in tables");
    if (request.command == cli_command::batch) {
        const batch_result batch = rate_batch(data, request.batch_files, request.format);
        for (const std::string& error : batch.errors)
            print_error(error);
        if (request.format != output_format::json)
            print_warnings(batch.warnings);
        print(batch.out);
        for (const std::string& problem : batch.problems)
            print_error(problem);
        return batch.errors.empty() && batch.problems.empty() ? exit_done : exit_input_error;
    }

    stderr_alert_sink alerts;
    farm_policy policy(data);
    policy.alerts = &alerts;
    if (!load_policy(policy, request))
        return exit_input_error;
    if (request.command == cli_command::quote) {
        const std::string name =
            request.scenario_file ? std::filesystem::path(*request.scenario_file).filename().string() : "";
        std::string error;
        if (!write_quote_pdf_file(policy, name, data_name, request.pdf_file, request.a4_paper, error)) {
            print_error(error);
            return exit_input_error;
        }
        return exit_done;
    }
    std::vector<std::string> problems;
    std::string output;
    {
        // One run is one action: a fault raised again and again prints once, counted.
        alert_batch batch(alerts);
        output = run(request, policy, batch, problems);
    }
    print(output);
    // Figures left empty are a failure to rate, not a result.
    for (const std::string& problem : problems)
        print_error(problem);
    return problems.empty() ? exit_done : exit_input_error;
}
