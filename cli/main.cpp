// zavo: rates a stored or saved scenario exactly as the calculator pages
// would, and prints what they show or copy.

#include "cli/command_line.h"
#include "cli/data_check.h"
#include "cli/page_texts.h"
#include "cli/stderr_alert_sink.h"
#include "county/reference_parser.h"
#include "model/alert_batch.h"
#include "model/farm_policy.h"
#include "model/scenario.h"
#include "platform/qsettings_profile_store.h"
#include "rating/rate.h"
#include "zavo_build.h"

#include <cstdio>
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
// the user's stored settings.
bool load_policy(farm_policy& policy, const cli_request& request) {
    if (!request.scenario_file) {
        qsettings_profile_store store;
        policy.load_settings(store);
        return true;
    }
    qsettings_profile_store store(*request.scenario_file, qsettings_profile_store::ini_access::read);
    if (!store.ok()) {
        print_error(describe_status(store));
        return false;
    }
    load_scenario(policy, store);
    return true;
}

// Rates on the policy's inputs as the pages would; the copy, test and dump
// texts start from their page as rated, so its alerts come first.
std::string run(const cli_request& request, const farm_policy& policy, alert_sink& alerts) {
    const policy_inputs& inputs = policy.inputs();
    const reference_data& data = policy.data();
    switch (request.command) {
    case cli_command::crop_page:
        return crop_page_text(rate_crop_page(inputs, request.crop_number, data, alerts));
    case cli_command::whole_farm_page:
        return whole_farm_page_text(rate_whole_farm(inputs, data, alerts));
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
    case cli_command::help:
    case cli_command::version:
    case cli_command::data_check:
        break;
    }
    return {};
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

    if (request.command == cli_command::data_check) {
        print(data_check_text(data, request.data_dir ? *request.data_dir : std::string("built-in tables")));
        return exit_done;
    }

    stderr_alert_sink alerts;
    farm_policy policy(data);
    policy.set_alert_sink(&alerts);
    if (!load_policy(policy, request))
        return exit_input_error;
    std::string output;
    {
        // One run is one action: a fault raised again and again prints once, counted.
        alert_batch batch(alerts);
        output = run(request, policy, batch);
    }
    print(output);
    return exit_done;
}
