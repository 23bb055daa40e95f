#pragma once

#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/comparison_fields.h"
#include "risk/comparison_view.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The decision view of Compare Coverage: per crop and for the whole farm, the
// coverage level at the left and for each structure the few figures a farmer
// weighs, the budget's choice in one line and why the others were passed
// over. Its columns are described once, here; the window, Copy and Export CSV
// read them.

struct decision_column {
    std::string_view key;    // a field of comparison_fields()
    int places;              // as the view shows it; a share as a percent
    std::string_view header; // its tool tip and What's This are the field's column_help
};

std::span<const decision_column> decision_columns();
// The coverage level column, fixed at the left.
const decision_column& decision_level_column();

struct decision_view_table {
    int crop_number = 0; // 0: the whole farm
    std::vector<unit_structure> structures;
    // The level column, then each structure's decision columns: "Units\nProducer\npremium\n$/acre".
    std::vector<std::string> headers;
    std::vector<const decision_column*> header_columns; // per column, the level column's first
    std::vector<unit_structure> column_structure; // per column; the level column's is the first structure
    std::vector<int> levels;                      // per row
    std::vector<std::vector<comparison_view_cell>> rows;
    // "Within $10.00/acre: 75% units, the best average in the worst tenth of
    // seasons; 80% is over budget by $2.05/acre", or why there is no choice.
    std::string choice;
    // Why the others were passed over, a line per reason: "Over budget: 80%, 85% units".
    std::vector<std::string> passed_over;
};

// Every table, with one structure of a crop (`only`) or both side by side;
// the whole farm has its one structure either way.
std::vector<decision_view_table>
decision_view(const coverage_comparison& comparison, const std::vector<coverage_record>& records,
              const risk_assessment& payments, const std::vector<budget_verdict>& verdicts,
              const coverage_budget& budget, std::optional<unit_structure> only = std::nullopt);

// The fields Copy and Export CSV of the decision view carry: the cell's place,
// the decision columns, the budget's mark when a budget is set, the note.
std::vector<const comparison_field*> decision_output_fields(bool budget);

// The records the decision view shows (with `only`, that structure's and the whole farm's), as a table.
record_table decision_record_table(const std::vector<coverage_record>& records,
                                   const risk_assessment& payments,
                                   const std::vector<budget_verdict>* verdicts,
                                   std::optional<unit_structure> only = std::nullopt);
