#pragma once

#include "county/crops.h"
#include "risk/what_if.h"

#include <array>
#include <string>

struct bought_line;
struct farm_bottom_line;
struct policy_inputs;
struct reference_data;

// The seasons of the quote's what-if grid: each crop's harvest price 20%
// above the price entered, as entered and 20% below (to the cent, so the
// price printed is the price used), by the APH yield, 80% and 60% of it on
// every unit. Rows run from the best season to the worst, as columns do.
struct quote_grid_seasons {
    std::array<per_crop<double>, 3> prices;
    std::array<per_crop<what_if_yield>, 3> yields;
};
quote_grid_seasons quote_grid_seasons_of(const policy_inputs& inputs);

// When the line's cell pays, at the prices entered, as a sentence
// ("At $4.62, 75% units pay when your yield falls below 116 bu/acre"), or
// why it cannot be said; empty for a line that names its own reason.
std::string bought_line_break_even(const policy_inputs& inputs, const reference_data& data,
                                   const bought_line& line);

// The page of what-if grids, one for each line bought: what the coverage
// pays and what the farmer is left with per acre in each of the grid's
// seasons. A cell that cannot be formed is empty, with the reason under it.
std::string what_if_page(const policy_inputs& inputs, const reference_data& data,
                         const farm_bottom_line& bottom_line);
