#pragma once

#include "county/crops.h"
#include "quote/coverage_chart.h"
#include "risk/risk_assumptions.h"

#include <optional>
#include <string>
#include <vector>

struct coverage_comparison;
struct policy_inputs;
struct reference_data;

// The payment model's assumptions as the quote uses them.
struct quote_risk {
    risk_assumptions assumptions;
    // Assumptions read from the scenario that no one can mean, naming their
    // keys: the page then shows why instead of figures.
    std::vector<std::string> refused;
};

// The page "What this coverage buys": its HTML and, when there are figures
// to draw, the chart it places (coverage_chart_url).
struct coverage_buys_page {
    std::string html;
    std::optional<coverage_chart> chart;
};

// The page for the policy's chosen coverage (each quoted crop's units and
// enterprise unit at their levels, the whole-farm unit at its level): what
// each would pay on the simulated seasons, the chart of the first quoted
// crop, the assumptions in words and that these are estimates. Every figure
// is the comparison cell's, priced on the comparison's draws, so it is the
// figure the comparison shows for that cell.
coverage_buys_page coverage_buys_section(const policy_inputs& inputs, const reference_data& data,
                                         const coverage_comparison& comparison, const per_crop<bool>& quoted,
                                         const quote_risk& risk);

// The plain statement the page makes of its figures.
inline constexpr const char* coverage_buys_statement =
    "These are model estimates, not promises. What a policy pays depends on the season that comes and on "
    "the policy's terms, not on these figures.";
