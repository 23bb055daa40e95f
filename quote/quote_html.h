#pragma once

#include <string>

struct farm_policy;

// Where the quote's figures come from and when it was made.
struct quote_context {
    std::string date;          // as printed, e.g. "2026-12-16"
    std::string document_name; // the scenario's name, may be empty
    std::string rating_data;   // "built-in tables", or the data directory in use
};

// The quote as HTML for QTextDocument: title and date, state and county, the
// rating data in use and any missing-table notice; per rated crop its inputs
// and units; the enterprise and whole-farm summary; the coverage comparison.
// Sections after the first start on a new page. The policy is not changed.
std::string quote_html(const farm_policy& policy, const quote_context& context);
