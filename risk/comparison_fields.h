#pragma once

#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every figure of a comparison record, described once: the tool's records,
// the Compare Coverage window, its Copy and Export CSV and the printed quote
// all read this table, each in its own layout keyed by the field's key.

// What a field reads: one cell with its place, and, where the output carries
// them, what the cell buys and the budget's verdict on it.
struct comparison_cell_view {
    const coverage_record* record = nullptr;
    const coverage_risk* payments = nullptr; // null: no figure formed for the cell
    const budget_verdict* verdict = nullptr; // null: no budget
};

// An output takes a field's whole group or none of it.
enum class field_group { place, premiums, payments, budget, note };

// What a number counts, so a front end can word and scale it its own way.
enum class field_unit {
    none,             // a text, a flag, a count
    dollars,          // "$"
    dollars_per_acre, // "$/acre"
    acres,
    coverage_level, // percent as entered, 55..95
    share,          // 0..1, read as a percent
    ratio,
};

struct comparison_field {
    std::string_view key; // the record's field name
    field_group group;
    int places; // decimals in the records
    field_unit unit;
    // A column's words, with '\n' where a narrow column breaks them; the unit's
    // label (field_unit_label) follows them.
    std::string_view header;
    table_value (*value)(const comparison_cell_view& cell);
};

// Every field in record order: the place, the premiums, what the cell buys,
// the budget's mark, the note.
std::span<const comparison_field> comparison_fields();

// The field of that key; a key of no field is a programming fault (std::out_of_range).
const comparison_field& comparison_field_named(std::string_view key);

// "$", "$/acre", "%" for a share; empty where the words say it all.
std::string_view field_unit_label(field_unit unit);

// The fields an output carries, in record order: place, premiums, payments
// when asked, the budget's mark when asked, then the note.
std::vector<const comparison_field*> comparison_output_fields(bool payments, bool budget);

std::vector<std::string> field_keys(const std::vector<const comparison_field*>& fields);
std::vector<table_value> field_values(const std::vector<const comparison_field*>& fields,
                                      const comparison_cell_view& cell);

// The view of records[k]: its payment figures and verdict where given.
comparison_cell_view cell_view(const std::vector<coverage_record>& records, std::size_t k,
                               const risk_assessment* payments, const std::vector<budget_verdict>* verdicts);

// The records as a table: the payment fields when `payments` is given (its
// figures in the records' order), the budget's mark when `verdicts` is.
record_table comparison_record_table(const std::vector<coverage_record>& records,
                                     const risk_assessment* payments = nullptr,
                                     const std::vector<budget_verdict>* verdicts = nullptr);

// Whether every number a cell's payment figures give is finite.
bool payment_figures_finite(const coverage_record& record, const coverage_risk& payments);
