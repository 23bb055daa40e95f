/*
 * Writes a tab-separated dump of the state's B values, with CRLF line ends. It first lists each
 * single-crop row with its value in every column of the state's single-crop table. It then lists
 * the whole-farm values, one column for each crop combination and harvest option that maps to a
 * column in some region of the state. walk_columns edits a copy of the inputs, ticking crops and
 * the harvest option, so whole_farm_column_label can read them while the caller's inputs stay
 * unchanged. Whole-farm output is gathered column by column into a numbers line, a labels line and
 * one string per row, then joined at the end.
 */
#include "county/crops.h"
#include "rating/rate.h"

#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "rating/columns.h"
#include "rating/whole_farm_combination.h"
#include "rating/whole_farm_labels.h"
#include "text/c_format.h"

#include <vector>

namespace {

constexpr int whole_farm_rows = whole_farm_x_count;

// Filled across every region block. Each row string starts with its 1-based row number, and each
// column appends one tab-separated value to every row.
struct whole_farm_columns_text {
    std::string numbers; // "\t%d" column + 1
    std::string labels;  // "\t" column label
    std::vector<std::string> rows;
};

// Lists every column of one region block once, walking the crop patterns from
// 63 down. The combination code comes from the crops just ticked (each offered
// somewhere in the state), so a column is listed even when the policy's own
// county lacks one of its crops.
void walk_columns(policy_inputs& copy, const reference_data& data, const per_crop<bool>& offered_in_state,
                  region area, whole_farm_columns_text& out) {
    for (int pattern = combination_pattern_count - 1; pattern >= 1; --pattern) {
        // Selection is cleared for each pattern, so crops ticked for the previous pattern do not
        // leak into the label.
        copy.crop_selected.fill(false);
        int code = 0;
        bool skipped = false;
        for (const int c : whole_farm_crops()) {
            if (!pattern_has_crop(pattern, c))
                continue;
            // A pattern with any crop not offered in the state is dropped whole, and its partial
            // code is never used.
            if (!offered_in_state[c]) {
                skipped = true;
                break;
            }
            copy.crop_selected[c] = true;
            // The code is the sum of the ticked crops' digits, which is the key whole_farm_column
            // takes.
            code += combination_code_digit(c);
        }
        if (skipped)
            continue;
        for (const bool harvest_option : {false, true}) {
            copy.harvest_guarantee_whole_farm = harvest_option;
            const int column = whole_farm_column(copy.state_fips, area, code, harvest_option);
            // A result of -1 means this combination and harvest option have no column in the
            // region, so nothing is listed for it.
            if (column == -1)
                continue;
            // Column numbers print 1-based, matching the row numbers.
            c_append(out.numbers, "\t%d", column + 1);
            out.labels += '\t';
            out.labels += whole_farm_column_label(copy, area);
            // Every row gets a value for this column, so all rows keep the same number of fields.
            for (int i = 0; i < whole_farm_rows; ++i)
                c_append(out.rows[static_cast<std::size_t>(i)], "\t%lg",
                         whole_farm_b_value(data, copy.state_fips, i, column));
        }
    }
}

} // namespace

std::string b_value_dump_text(const policy_inputs& inputs, const policy_derived&, const reference_data& data,
                              alert_sink&) {
    policy_inputs copy = inputs;

    std::string text;
    c_append(text, "Single Crop B Values for %s\r\n", state_name(copy.state_fips));
    const coefficient_table* single_crop = data.single_crop_table(copy.state_fips);
    // A state without a single-crop table still prints each row number, with no values after it.
    const int single_crop_columns = single_crop ? single_crop->columns : 0;
    for (int r = 0; r < single_crop_x_count; ++r) {
        c_append(text, "%d\t", r + 1);
        for (int column = 0; column < single_crop_columns; ++column)
            c_append(text, "%lg\t", single_crop_b_value(data, copy.state_fips, r, column));
        text += "\r\n";
    }

    text += "\r\nWhole Farm B Values\r\n";
    whole_farm_columns_text columns;
    for (int i = 0; i < whole_farm_rows; ++i)
        columns.rows.push_back(c_format("%d", i + 1));
    // Every region block once: a state of one region has only the first.
    const rated_state* state = find_rated_state(copy.state_fips);
    // A state not found among the rated states is walked once, with region::none.
    const int regions = state != nullptr ? region_count(*state) : 1;
    // Whether each crop is offered in the state is worked out once here and shared by every
    // region's walk.
    per_crop<bool> offered_in_state{};
    for (const int c : whole_farm_crops())
        offered_in_state[c] = crop_offered_in_state(data, copy.state_fips, c);
    for (int k = 0; k < regions; ++k)
        walk_columns(copy, data, offered_in_state,
                     state != nullptr ? state->regions[static_cast<std::size_t>(k)].id : region::none,
                     columns);

    // The numbers and labels lines each begin with a tab, so they sit over the value columns after
    // the row-number column.
    text += columns.numbers + "\r\n" + columns.labels + "\r\n";
    for (const std::string& row : columns.rows)
        text += row + "\r\n";
    return text;
}
