#include "cli/risk_options.h"

#include "model/risk_assumptions.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <cmath>

std::optional<std::string> read_risk_option(const std::string& option, const std::string& value,
                                            risk_request& request) {
    if (option == "--draws") {
        const std::optional<int> draws = parse_whole_int32(value);
        if (!draws || *draws < min_draws || *draws > max_draws)
            return c_format("--draws must be a whole number from %d to %d, not \"%s\"", min_draws, max_draws,
                            value);
        request.draws = draws;
    } else if (option == "--seed") {
        if (value.empty() || value.size() > 20 ||
            value.find_first_not_of("0123456789") != std::string::npos ||
            (value.size() == 20 && value > "18446744073709551615"))
            return "--seed must be a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
        std::uint64_t seed = 0;
        for (const char digit : value)
            seed = seed * 10 + static_cast<std::uint64_t>(digit - '0');
        request.seed = seed;
    } else if (option == "--budget") {
        const double budget = parse_double_prefix(value);
        if (value.empty() || double_prefix_end(value) != value.size() || !std::isfinite(budget) ||
            budget < 0.0)
            return "--budget must be dollars per acre, 0 or more, not \"" + value + "\"";
        request.budget = budget;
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
