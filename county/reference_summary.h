#pragma once

#include <string_view>
#include <vector>

struct reference_data;

// What a data set holds for one rated state: the figures `zavo data-check`
// prints and the Rating Data dialog shows.
struct state_data_summary {
    int state_fips = 0;
    std::string_view state_name;
    int counties = 0;
    int counties_with_yields = 0;
    int single_crop_columns = 0; // 0: the state has no single-crop table
    int whole_farm_columns = 0;  // 0: the whole-farm table it reads is absent
};

// The sixteen rated states in the state table's order.
std::vector<state_data_summary> summarise_reference_data(const reference_data& data);
