#include "county/reference_summary.h"

#include "county/county_lookup.h"
#include "county/reference_data.h"
#include "county/state_table.h"

std::vector<state_data_summary> summarise_reference_data(const reference_data& data) {
    std::vector<state_data_summary> summary;
    for (const rated_state& state : rated_states()) {
        state_data_summary row;
        row.state_fips = state.state_fips;
        row.state_name = state.name;
        row.counties = county_row_count(data, state.state_fips);
        row.counties_with_yields = data.counties_with_yields(state.state_fips);
        if (const coefficient_table* table = data.single_crop_table(state.state_fips))
            row.single_crop_columns = table->columns;
        if (const coefficient_table* table = data.whole_farm_table(state.state_fips))
            row.whole_farm_columns = table->columns;
        summary.push_back(row);
    }
    return summary;
}
