#pragma once

#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/comparison_view.h"
#include "risk/coverage_budget.h"
#include "risk/what_if.h"
#include "risk/what_if_fields.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The what-if view of Compare Coverage: per crop and for the whole farm, the
// coverage level at the left and for each structure what the coverage pays
// and what the farmer is left with per acre in the season named, and the
// yields below which it pays. Its columns are described once, here; the
// window, Copy and Export CSV read them.

struct what_if_column {
    // A field of what_if_fields(); a break-even's in % of APH.
    std::string_view key;
    // A break-even's field per acre, shown when the crop's yield is named per
    // acre; empty for the other columns.
    std::string_view per_acre_key;
    std::string_view header; // a break-even's gets its yield unit and prices added
};

std::span<const what_if_column> what_if_columns();

struct what_if_view_table {
    int crop_number = 0; // 0: the whole farm
    std::vector<unit_structure> structures;
    // The level column, then each structure's what-if columns: "Units\nPays\n$/acre".
    std::vector<std::string> headers;
    std::vector<std::string_view> column_keys;    // per column, the field shown (its column_help)
    std::vector<unit_structure> column_structure; // per column; the level column's is the first structure
    std::vector<int> levels;                      // per row
    std::vector<std::vector<comparison_view_cell>> rows;
    std::vector<std::vector<std::size_t>> records; // [row][column]: the cell's record
    // The cell whose break-even is said until the user picks one: the best
    // within the budget, else the level chosen for the first structure shown.
    std::optional<std::size_t> said_record;
};

// Every table in the season, with one structure of a crop (`only`) or both
// side by side; the whole farm has its one structure either way. A season
// the engine refused leaves every figure empty, its reasons in the tips.
std::vector<what_if_view_table> what_if_view(const coverage_comparison& comparison,
                                             const std::vector<coverage_record>& records,
                                             const what_if_result& result,
                                             const std::vector<budget_verdict>& verdicts,
                                             const policy_inputs& inputs, const what_if_season& season,
                                             std::optional<unit_structure> only = std::nullopt);

// When the record's coverage pays, in the farmer's words: "75% units: at
// $4.62, ... below 116 bu/acre; at $3.90, ... below 130 bu/acre" (the
// harvest price's sentence only when it differs); empty without figures.
std::string what_if_said(const policy_inputs& inputs, const what_if_season& season,
                         const std::vector<coverage_record>& records, const what_if_result& result,
                         std::size_t record);

// The records the view shows (with `only`, that structure's and the whole
// farm's), as Copy and Export CSV carry them: the cell's place, the season,
// what it pays and leaves, the break-even yields in both forms, when it pays.
record_table what_if_view_record_table(const policy_inputs& inputs, const what_if_season& season,
                                       const std::vector<coverage_record>& records,
                                       const what_if_result& result,
                                       std::optional<unit_structure> only = std::nullopt);

// The same yield named the other way, to one decimal: a percentage of the
// crop's APH yield as bushels (pounds) per acre, or back. Without an APH
// yield to convert by, the number stays as it was.
what_if_yield converted_yield(const what_if_yield& yield, what_if_yield::kind to,
                              std::optional<double> aph_yield);
