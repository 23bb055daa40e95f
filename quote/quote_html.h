#pragma once

#include "quote/coverage_buys_page.h"

#include <optional>
#include <string>
#include <vector>

struct farm_policy;

// Where the quote's figures come from and when it was made.
struct quote_context {
    std::string date;          // as printed, e.g. "2026-12-16"
    std::string document_name; // the scenario file's name; empty for one not saved
    std::string rating_data;   // the data directory in use; empty for the built-in tables
    // Payment-model assumptions read for the policy that no one can mean
    // (the policy holds the assumptions in use): the quote shows why it has
    // no payment figures.
    std::vector<std::string> risk_refused;
};

// The quote's body: its HTML and the chart the HTML places.
struct quote_body {
    std::string html;
    std::optional<coverage_chart> chart;
    std::vector<std::string> payment_model_problems; // coverage_buys_page::model_problems
};

// The quote's body as HTML for QTextDocument: title, the quote details that
// are given, date, state and county, the rating data in use and any
// missing-table notice; per crop with units its inputs and units (one line
// names the crops left out for want of units); the enterprise and whole-farm
// summary; the coverage comparison; on a page of its own, what the chosen
// coverage buys (quote/coverage_buys_page.h). Table cells never wrap, so a
// figure or name is never broken. The policy is not changed.
quote_body quote_html(const farm_policy& policy, const quote_context& context);

// The same HTML with every type size multiplied by `scale`.
std::string scaled_quote_html(const std::string& html, double scale);

// Where the rates come from, in words a farmer reads: "the tables built into
// the calculator", or the directory in use.
std::string rates_source(const quote_context& context);

// What the footer of every page says of the figures.
inline constexpr const char* quote_estimate_statement =
    "Figures are estimates from the rating tables named, not an insurance policy.";
