#pragma once

#include "risk/cholesky.h"

#include <string>
#include <variant>
#include <vector>

// The farm as the payment model sees it: each crop's price and its units'
// APH yields, with the assumptions that make them vary.
struct risk_farm_unit {
    double aph_yield = 0.0;
    double insured_acres = 0.0;
};

struct risk_farm_crop {
    int crop_number = 0;
    double price = 0.0;
    double price_volatility = 0.0;
    double yield_variability = 0.0;
    double price_yield_correlation = 0.0;
    std::vector<risk_farm_unit> units;
};

struct risk_farm {
    std::vector<risk_farm_crop> crops;
    double unit_yield_correlation = 0.0;
    double crop_price_correlation = 0.0;
    double crop_yield_correlation = 0.0;
};

// The correlations of the model's normals: every crop's price first (in crop
// order), then every unit's yield (crop by crop, in unit order). A crop's
// price and another crop's yield are correlated through the other crop's
// price: crop price correlation x that crop's price-yield correlation.
square_matrix correlation_matrix(const risk_farm& farm);

// Harvest prices and yields of every simulated season, drawn once per
// comparison and shared by every cell.
struct season_draws {
    int draws = 0;
    // [crop index][draw]: the crop's harvest price.
    std::vector<std::vector<double>> harvest_price;
    // [crop index][unit index][draw]: the unit's yield per acre.
    std::vector<std::vector<std::vector<double>>> unit_yield;
};

// Draws `draws` seasons from `seed`: ln(P_h / P) ~ N(-v^2/2, v^2); a unit's
// yield is APH x (1 + c Z) cut at 0. The normals are correlated through the
// Cholesky factor of correlation_matrix; a matrix that is not positive
// definite gives the reason instead.
std::variant<season_draws, std::string> draw_seasons(const risk_farm& farm, int draws, std::uint64_t seed);
