#pragma once

#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/comparison_fields.h"
#include "risk/what_if.h"

#include <span>
#include <string_view>
#include <vector>

// Every figure of a what-if record, described once: the tool's records and
// any front end's columns read this table by key.

struct what_if_cell_view {
    const policy_inputs* inputs = nullptr;
    const what_if_season* season = nullptr;
    const coverage_record* record = nullptr;
    const what_if_figures* figures = nullptr; // null: the cell has none
};

struct what_if_field {
    std::string_view key;
    int places;
    field_unit unit;
    std::string_view header; // a column's words, '\n' where a narrow column breaks them
    table_value (*value)(const what_if_cell_view& cell);
};

// After the comparison's place fields, insured acres, guarantee and producer
// premium per acre: the season, what the cell pays, the break-even yields,
// the sentence and the note.
std::span<const what_if_field> what_if_fields();

// The records in the season as a table: the comparison fields named above,
// then every what-if field.
record_table what_if_record_table(const policy_inputs& inputs, const what_if_season& season,
                                  const std::vector<coverage_record>& records, const what_if_result& result);
