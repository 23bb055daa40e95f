#include "county/crops.h"
#include "county/reference_data.h"
#include "model/farm_policy.h"

#include <array>

namespace {

constexpr int none = -1;
using base_columns = std::array<int, crop_count>; // crop_number order

// Base (even) column of each crop; odd columns carry the Harvest Guarantee Option.
base_columns base_columns_of_state(int state_fips) {
    switch (state_fips) {
    case 5:  // Arkansas
    case 18: // Indiana
    case 20: // Kansas
    case 21: // Kentucky
    case 29: // Missouri
    case 39: // Ohio
    case 40: // Oklahoma
    case 47: // Tennessee
        return {0, 2, none, none, none, none, 4};
    case 8: // Colorado
        return {0, 2, 4, none, none, none, 6};
    case 16: // Idaho
        return {none, none, 2, 4, none, 6, 0};
    case 17: // Illinois
        return {0, 2, none, none, none, none, none};
    case 19: // Iowa
        return {0, 2, 6, none, none, none, 4};
    case 26: // Michigan
        return {2, 4, none, none, none, none, 0};
    case 27: // Minnesota: northern block first
        return {0, 2, 4, none, none, none, none};
    case 38: // North Dakota
        return {0, 2, 4, 6, 8, 10, none};
    case 46: // South Dakota: eastern block first
        return {2, 4, 6, none, none, none, 0};
    default:
        return {none, none, none, none, none, none, none};
    }
}

} // namespace

double farm_policy::b_value(int x_index, int column) const {
    const coefficient_table* table = data().single_crop_table(state_fips);
    return table != nullptr ? table->at(x_index, column) : 0.0;
}

int farm_policy::b_value_column(int crop_number, bool sd_east, bool mn_north,
                                bool harvest_guarantee_option) const {
    if (!is_crop_number(crop_number))
        return none;
    int column = base_columns_of_state(state_fips)[static_cast<std::size_t>(crop_number - 1)];
    if (column == none)
        return none;
    if (state_fips == 27 && !mn_north)
        column += 6; // southern block
    if (state_fips == 46 && !sd_east)
        column += 8; // western block
    if (harvest_guarantee_option)
        column += 1;
    return column;
}
