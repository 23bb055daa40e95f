#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/policy_rating.h"

#include <array>

double policy_rating::b_value(int x_index, int column) const {
    const coefficient_table* table = data().single_crop_table(inputs().state_fips);
    return table != nullptr ? table->at(x_index, column) : 0.0;
}

int policy_rating::b_value_column(int crop_number, bool sd_east, bool mn_north,
                                  bool harvest_guarantee_option) const {
    if (!is_crop_number(crop_number))
        return no_column;
    const rated_state* state = find_rated_state(inputs().state_fips);
    if (state == nullptr)
        return no_column;
    int column = state->base_columns[crop_number];
    if (column == no_column)
        return no_column;
    if (state->region == region_kind::minnesota_north_south && !mn_north)
        column += 6; // southern block
    if (state->region == region_kind::south_dakota_east_west && !sd_east)
        column += 8; // western block
    if (harvest_guarantee_option)
        column += 1;
    return column;
}
