#include "county/reference_data.h"

double coefficient_table::at(int row, int column) const {
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return 0.0;
    const auto index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    return index < values.size() ? static_cast<double>(values[index]) : 0.0;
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
                break;
            }
    return count;
}
