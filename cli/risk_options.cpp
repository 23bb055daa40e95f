#include "cli/risk_options.h"

#include "model/risk_assumptions.h"
#include "model/risk_keys.h"
#include "model/risk_scenario.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>

namespace {

std::string key_name_of(risk_value_kind kind) {
    const auto keys = risk_keys();
    const auto key =
        std::find_if(keys.begin(), keys.end(), [kind](const risk_key& k) { return k.kind == kind; });
    return risk_key_name(*key);
}

} // namespace

std::vector<value_override> risk_option_overrides(const risk_request& request) {
    std::vector<value_override> overrides;
    if (request.draws)
        overrides.push_back(
            {risk_section, key_name_of(risk_value_kind::draws), std::to_string(*request.draws)});
    if (request.seed)
        overrides.push_back(
            {risk_section, key_name_of(risk_value_kind::seed), std::to_string(*request.seed)});
    return overrides;
}

std::optional<std::string> read_risk_option(const std::string& option, const std::string& value,
                                            risk_request& request) {
    if (option == "--draws") {
        const std::optional<int> draws = parse_whole_int32(value);
        if (!draws || *draws < min_draws || *draws > max_draws)
            return c_format("--draws must be a whole number from %d to %d, not \"%s\"", min_draws, max_draws,
                            value);
        request.draws = draws;
    } else if (option == "--seed") {
        request.seed = parse_whole_uint64(value);
        if (!request.seed)
            return "--seed must be a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
    } else if (option == "--budget") {
        request.budget = parse_decimal_number(value);
        if (!request.budget || *request.budget < 0.0)
            return "--budget must be dollars per acre, 0 or more, not \"" + value + "\"";
    } else if (option == "--objective") {
        request.objective = budget_objective_named(value);
        if (!request.objective)
            return "--objective must be floor, guarantee or net-cost, not \"" + value + "\"";
    }
    return std::nullopt;
}

std::optional<std::string> risk_request_problem(const risk_request& request, bool risk_value_given) {
    if (risk_value_given && !request.on)
        return "--draws, --seed, --budget and --objective need --risk";
    if (request.objective && !request.budget)
        return "--objective needs --budget";
    return std::nullopt;
}
