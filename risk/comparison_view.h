#pragma once

#include "rating/coverage_comparison.h"
#include "risk/comparison_fields.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Compare Coverage tables as a reader sees them, without widgets: a
// table per rated crop and one for the whole farm, rows of cells with their
// text, marks and tool tip, and the notes under each table. The window lays
// them out; every rule of what a cell says lives here.

// A column of the window: a field of comparison_fields() to its own places.
struct comparison_view_column {
    std::string_view key;
    int places; // as the window shows it; a share is shown as a percent
};

// Each unit structure's premium columns, then each structure's payment columns.
std::span<const comparison_view_column> comparison_view_premium_columns();
std::span<const comparison_view_column> comparison_view_payment_columns();

// The fields the window shows other than as a column: a cell's place is its
// table, row and column group, its marks are its colours, the rest are in its
// tool tip or the notes under its table. Copy and Export CSV carry them all.
std::span<const std::string_view> comparison_view_fields_outside_columns();

struct comparison_view_cell {
    std::string text;
    bool chosen = false; // the policy's level for the cell's structure
    bool lowest = false; // a premium column of the cell with the lowest producer premium per $100
    bool best = false;   // best within the budget by its objective
    std::string tip;     // why it is empty, what it marks, what the budget made of it
};

struct comparison_view_table {
    int crop_number = 0; // 0: the whole farm
    std::vector<unit_structure> structures;
    // The level column, then each structure's premium columns, then each
    // structure's payment columns: "Units\nGuarantee\n$/acre".
    std::vector<std::string> headers;
    std::vector<std::string_view> column_keys;    // per column, the field's key (its column_help)
    std::vector<unit_structure> column_structure; // per column; the level column's is the first structure
    std::vector<int> levels;                      // per row
    std::vector<std::vector<comparison_view_cell>> rows;
    // Under the table: the yield model, the bad year without insurance and the
    // variability the rates price (the budget's choice is the decision view's).
    std::vector<std::string> notes;
};

// The tables of the comparison, its records' payment figures and the
// budget's verdicts (both in record order); `payment_problems` is why no
// payment figure could be formed, if none was. No whole-farm table when the
// comparison has no whole-farm rows.
std::vector<comparison_view_table> comparison_view(const coverage_comparison& comparison,
                                                   const std::vector<coverage_record>& records,
                                                   const risk_assessment& payments,
                                                   const std::vector<budget_verdict>& verdicts);

// "Units", "Enterprise unit", "Whole-farm unit": the window's words for a
// structure, in its headers, its choice line (in lower case) and its charts.
std::string_view decision_structure_title(unit_structure structure);

// A field's figure as a window shows it: to `places`, a share as a percent; empty when absent.
std::string shown_field_text(const comparison_field& field, int places, const comparison_cell_view& cell);

// What a cell's tool tip says: why a premium figure is empty or what it marks;
// a payment figure's standard error and bad years, or why there is none.
std::string premium_cell_tip(const coverage_cell& cell);
std::string payment_cell_tip(const coverage_cell& cell, const std::optional<coverage_risk>& risk,
                             const std::vector<std::string>& problems);
// The budget's verdict goes on every cell of its structure: its mark and its reason in the tip.
void mark_verdict(comparison_view_cell& cell, const budget_verdict& verdict);

// "Guarantee\n$/acre": a field's words and its unit's label.
std::string comparison_column_title(const comparison_field& field);
