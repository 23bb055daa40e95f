/*
 * Reads the loaded tables. Coefficient columns are copied out row by row, a state's single-crop or
 * whole-farm table is found through its slot, and the counties that carry a nonzero yield are
 * counted. A missing state or table gives null or 0.
 */
#include "county/reference_data.h"

#include <algorithm>

void coefficient_table::read_column(int column, std::span<double> out) const {
    if (column < 0 || column >= columns || rows <= 0)
        return;
    const auto stride = static_cast<std::size_t>(columns);
    // This counts the rows whose entry in this column falls inside `values`. With 3 columns and 7
    // values, column 1 gives (7 + 3 - 1 - 1) / 3 = 2 rows, at indexes 1 and 4, while index 7 lies
    // past the end.
    const std::size_t stored_rows = (values.size() + stride - 1 - static_cast<std::size_t>(column)) / stride;
    const std::size_t n = std::min({out.size(), static_cast<std::size_t>(rows), stored_rows});
    for (std::size_t row = 0; row < n; ++row)
        out[row] = static_cast<double>(values[row * stride + static_cast<std::size_t>(column)]);
}

const coefficient_table* reference_data::single_crop_table(int state_fips) const {
    const int slot = state_slot(state_fips);
    if (slot < 0)
        return nullptr;
    const coefficient_table& table = single_crop[static_cast<std::size_t>(slot)];
    return table.present() ? &table : nullptr;
}

const coefficient_table* reference_data::whole_farm_table(int state_fips) const {
    const rated_state* state = find_rated_state(state_fips);
    if (!state)
        return nullptr;
    // The entry is taken from the slot of the state named by whole_farm_table_fips, so a state
    // that reads another state's table gets that state's entry.
    const coefficient_table& table =
        whole_farm[static_cast<std::size_t>(state_slot(state->whole_farm_table_fips))];
    return table.present() ? &table : nullptr;
}

int reference_data::counties_with_yields(int state_fips) const {
    const int slot = state_slot(state_fips);
    if (slot < 0)
        return 0;
    int count = 0;
    for (const county_record& county : counties[static_cast<std::size_t>(slot)])
        for (float yield : county.county_yield)
            if (yield != 0.0f) {
                ++count;
                // A county counts once, however many of its crops have a yield.
                break;
            }
    return count;
}
