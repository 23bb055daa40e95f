// What the zavo commands do: the pages, listings and comparison rated on a
// stored or saved scenario exactly as the calculator pages would, and the
// commands on the rating data, on many scenario files and for the quote.

#include "cli/command_handlers.h"

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/data_check.h"
#include "cli/data_export.h"
#include "cli/figure_tables.h"
#include "cli/page_texts.h"
#include "cli/quote_companion.h"
#include "cli/risk_fields.h"
#include "cli/risk_options.h"
#include "cli/stderr_alert_sink.h"
#include "county/coefficient_range.h"
#include "county/county_lookup.h"
#include "model/alert_batch.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "model/policy_input_check.h"
#include "model/scenario.h"
#include "model/scenario_check.h"
#include "model/settings.h"
#include "platform/qsettings_profile_store.h"
#include "platform/scenario_reader.h"
#include "quote/quote_html.h"
#include "rating/checked_listings.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "rating/table_rate_check.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The policy a new document would hold: defaults, then the scenario file or
// the user's stored settings, each read once. Mistakes in them are warned
// about on stderr; they change neither the figures nor the exit status.
bool load_policy(farm_policy& policy, const cli_request& request, scenario_report& report) {
    if (!request.scenario_file) {
        qsettings_profile_store store(qsettings_profile_store::user_access::read);
        if (!store.set_aside_notice().empty())
            print_error("warning: " + store.set_aside_notice());
        report = read_stored_settings(policy, store, risk_option_overrides(request.risk));
    } else if (const std::optional<std::string> problem = read_scenario(
                   policy, *request.scenario_file, report, risk_option_overrides(request.risk))) {
        print_error(*problem);
        return false;
    }
    for (const std::string& warning : report.warnings)
        print_error("warning: " + warning);
    return true;
}

void take(std::vector<std::string>& problems, const std::vector<std::string>& more) {
    problems.insert(problems.end(), more.begin(), more.end());
}

// A listing with a field that is not finite is printed as formed, and is a
// failure to rate; one refused for its inputs prints nothing.
std::string shown_listing(checked_listing listing, std::vector<std::string>& problems) {
    take(problems, listing.problems);
    return std::move(listing.text);
}

void print_warnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        print_error("warning: " + warning);
}

// Runs `command` on the policy a new document would hold (load_policy), with
// the tool's message boxes on stderr; exit status 1 when there is none.
template <class Command>
int on_policy(const cli_request& request, const reference_data& data, Command command) {
    stderr_alert_sink alerts;
    farm_policy policy(data);
    policy.alerts = &alerts;
    scenario_report report;
    if (!load_policy(policy, request, report))
        return exit_input_error;
    return command(policy, report, alerts);
}

} // namespace

// Rates on the policy's inputs as the pages would; the copy, test and dump
// texts start from their page as rated, so its alerts come first. A page's
// figure that needs a missing table is an empty field, with one warning per
// missing table; a figure that cannot be shown is empty too and its reason
// added to `problems`. The listings stay raw. The batch holds the run's
// alerts; a page's are passed on before its warnings.
int print_rated(const cli_request& request, const reference_data& data, rated_text text) {
    return on_policy(
        request, data,
        [&](const farm_policy& policy, const scenario_report& report, stderr_alert_sink& alerts) {
            std::vector<std::string> problems;
            std::string output;
            {
                // One run is one action: a fault raised again and again prints once, counted.
                alert_batch batch(alerts);
                output = text(request, policy, report, batch, problems);
            }
            print(output);
            // Figures left empty are a failure to rate, not a result.
            for (const std::string& problem : problems)
                print_error(problem);
            return problems.empty() ? exit_done : exit_input_error;
        });
}

std::string crop_page_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                             alert_batch& alerts, std::vector<std::string>& problems) {
    const reference_data& data = *policy.data;
    const checked_crop_page page = rate_checked_crop_page(policy.inputs, request.crop_number, data, alerts);
    take(problems, page.problems);
    alerts.pass_on();
    print_warnings(missing_data_warnings(data, page.results.availability, page.results.missing_data));
    if (request.format != output_format::text)
        return crop_page_records(page.results, request.crop_number,
                                 policy.inputs.units(request.crop_number).count(), request.format);
    return crop_page_text(page.results);
}

std::string whole_farm_page_output(const cli_request& request, const farm_policy& policy,
                                   const scenario_report&, alert_batch& alerts,
                                   std::vector<std::string>& problems) {
    const reference_data& data = *policy.data;
    const checked_whole_farm_page page = rate_checked_whole_farm_page(policy.inputs, data, alerts);
    take(problems, page.problems);
    alerts.pass_on();
    print_warnings(missing_data_warnings(data, page.figures.availability, page.figures.missing_data));
    if (request.format != output_format::text)
        return whole_farm_page_records(page.figures, request.format);
    return whole_farm_page_text(page.figures);
}

std::string comparison_output(const cli_request& request, const farm_policy& policy,
                              const scenario_report& report, alert_batch&,
                              std::vector<std::string>& problems) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    std::vector<std::string> notices;
    std::string text =
        request.risk.on
            ? comparison_risk_records_text(request.risk, request.format, policy, report, notices, problems)
            : comparison_records_text(inputs, data, request.format, notices, problems);
    print_warnings(notices);
    return text;
}

std::string what_if_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                           alert_batch&, std::vector<std::string>& problems) {
    const policy_inputs& inputs = policy.inputs;
    const reference_data& data = *policy.data;
    // A crop named that the scenario does not rate is named back, not passed over.
    const crop_questions questions =
        ask_crop_questions(inputs, lookup_county_values(data, inputs.state_fips, inputs.county_fips));
    take(problems, unrated_what_if_crops(request.what_if, questions.rated));
    std::vector<std::string> notices;
    std::string text = what_if_records_text(inputs, data, what_if_season_of(request.what_if, inputs),
                                            request.format, notices, problems);
    print_warnings(notices);
    return text;
}

std::string copy_crop_output(const cli_request& request, const farm_policy& policy, const scenario_report&,
                             alert_batch& alerts, std::vector<std::string>& problems) {
    return shown_listing(checked_crop_copy(policy.inputs, nullptr, request.crop_number, *policy.data, alerts),
                         problems);
}

std::string copy_whole_farm_output(const cli_request&, const farm_policy& policy, const scenario_report&,
                                   alert_batch& alerts, std::vector<std::string>& problems) {
    return shown_listing(checked_whole_farm_copy(policy.inputs, nullptr, *policy.data, alerts), problems);
}

std::string combination_test_output(const cli_request& request, const farm_policy& policy,
                                    const scenario_report&, alert_batch& alerts,
                                    std::vector<std::string>& problems) {
    return shown_listing(checked_combination_test(policy.inputs, nullptr, request.first_pattern,
                                                  request.last_pattern, *policy.data, alerts),
                         problems);
}

std::string acreage_loop_output(const cli_request&, const farm_policy& policy, const scenario_report&,
                                alert_batch& alerts, std::vector<std::string>& problems) {
    return shown_listing(checked_acreage_loop(policy.inputs, nullptr, *policy.data, alerts), problems);
}

std::string b_values_output(const cli_request&, const farm_policy& policy, const scenario_report&,
                            alert_batch& alerts, std::vector<std::string>& problems) {
    return shown_listing(checked_b_value_dump(policy.inputs, nullptr, *policy.data, alerts), problems);
}

int data_check_command(const cli_request& request, const reference_data& data) {
    if (request.state.empty()) {
        print(data_check_text(data, request.data_dir ? *request.data_dir : std::string("built-in tables")));
        print_warnings(coefficient_range_warnings(data, shipped_illinois_single_crop_table()));
        print_warnings(table_rate_warnings(data));
        return exit_done;
    }
    const int state_fips = rated_state_named(request.state);
    if (state_fips == 0) {
        print_error("no rated state \"" + request.state + "\" (give its FIPS code, abbreviation or name)");
        return exit_usage;
    }
    print(state_layout_text(data, state_fips));
    print_warnings(coefficient_range_warnings(data, shipped_illinois_single_crop_table(), state_fips));
    print_warnings(table_rate_warnings(data, state_fips));
    return exit_done;
}

int data_export_command(const cli_request& request, const reference_data& data) {
    const std::vector<std::string> faults = write_reference_directory(data, request.export_dir);
    for (const std::string& fault : faults)
        print_error(fault);
    return faults.empty() ? exit_done : exit_input_error;
}

int batch_command(const cli_request& request, const reference_data& data) {
    // Records are printed as they are rated; what goes to stderr keeps its order after them.
    const batch_result batch = rate_batch(data, request.batch_files, request.format, print, request.risk);
    for (const std::string& error : batch.errors)
        print_error(error);
    if (request.format != output_format::json)
        print_warnings(batch.warnings);
    for (const std::string& problem : batch.problems)
        print_error(problem);
    return batch.errors.empty() && batch.problems.empty() ? exit_done : exit_input_error;
}

int quote_command(const cli_request& request, const reference_data& data) {
    const quote_pdf_writer write = installed_quote_pdf_writer();
    if (!write) {
        print_error("cannot write the quote: this program does not lay quotes out (zavo-quote does)");
        return exit_input_error;
    }
    const std::string data_name = request.data_dir.value_or("");
    return on_policy(
        request, data, [&](const farm_policy& policy, const scenario_report& report, stderr_alert_sink&) {
            const std::string name = request.scenario_file
                                         ? std::filesystem::path(*request.scenario_file).filename().string()
                                         : "";
            // The payment page's assumptions come from where the policy came from.
            quote_context context;
            context.document_name = name;
            context.rating_data = data_name;
            context.risk_refused = report.risk_refused;
            // The quote is whole without them; its payment page says why they are missing.
            for (const std::string& refused : context.risk_refused)
                print_error("warning: no payment figures in the quote: " + refused);
            std::string error;
            if (!write(policy, context, request.pdf_file, request.a4_paper, error)) {
                print_error(error);
                return exit_input_error;
            }
            return exit_done;
        });
}
