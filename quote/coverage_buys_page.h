#pragma once

#include "county/crops.h"
#include "quote/coverage_chart.h"

#include <optional>
#include <string>
#include <vector>

struct coverage_comparison;
struct coverage_record;
struct farm_bottom_line;
struct farm_policy;

// The page "What this coverage buys": its HTML and, when there are figures
// to draw, the chart it places (coverage_chart_url).
struct coverage_buys_page {
    std::string html;
    std::optional<coverage_chart> chart;
    // Why the payment model could not price the coverage (correlations that
    // cannot hold together): the page says so in place of figures, and the
    // tool on stderr too.
    std::vector<std::string> model_problems;
};

// The page for the coverage the farm buys (`bottom_line`, its lines pointing
// into `records`, the comparison's records): what each would pay on the
// simulated seasons, the chart of the first quoted crop, the assumptions in
// words and that these are estimates. Every figure is the comparison cell's,
// priced on the comparison's draws, so it is the figure the comparison shows
// for that cell.
// The figures rest on the policy's assumptions (`policy.risk`); `refused`
// names assumptions read for it that no one can mean, and the page then says
// why instead of showing figures.
coverage_buys_page coverage_buys_section(const farm_policy& policy, const coverage_comparison& comparison,
                                         const std::vector<coverage_record>& records,
                                         const farm_bottom_line& bottom_line, const per_crop<bool>& quoted,
                                         const std::vector<std::string>& refused);

// The plain statement the page makes of its figures.
inline constexpr const char* coverage_buys_statement =
    "These are model estimates, not promises. What a policy pays depends on the season that comes and on "
    "the policy's terms, not on these figures.";
