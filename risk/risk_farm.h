#pragma once

#include "risk/cholesky.h"

#include <string>
#include <variant>
#include <vector>

// The farm as the payment model sees it: each crop's price and its units'
// APH yields, with the assumptions that make them vary.
struct risk_farm_unit {
    double aph_yield = 0.0;         // what the guarantee is set on
    double expected_yield = 0.0;    // what the yield averages
    double yield_variability = 0.0; // its coefficient of variation
    double insured_acres = 0.0;
};

struct risk_farm_crop {
    int crop_number = 0;
    double price = 0.0;
    double price_volatility = 0.0;
    double yield_variability = 0.0; // of the crop's pooled yield on the farm
    double yield_skewness = 0.0;
    double price_yield_correlation = 0.0;
    std::vector<risk_farm_unit> units;
};

struct risk_farm {
    std::vector<risk_farm_crop> crops;
    double unit_yield_correlation = 0.0;
    double crop_price_correlation = 0.0;
    double crop_yield_correlation = 0.0;
};

// A unit's yield varies more than the farm's pooled yield of the crop, whose
// units offset each other where they are not perfectly correlated: the
// factor that makes the pooled yield (expected production weighting each
// unit) vary as the crop's yield variability says, 1 for a single unit.
double unit_variability_factor(const risk_farm_crop& crop, double unit_yield_correlation);

// A crop's production (acres x yield summed over its units) as one yield,
// to first order in the units' shapes: its expected value, its coefficient
// of variation and one standard normal, the units' normals weighted by acres
// x expected yield x variability. An enterprise unit's payment on it has a
// closed-form mean and follows the true payment closely: the control variate
// of the enterprise cells.
struct pooled_yield {
    std::vector<double> weights; // of each unit's normal; sum w_u Z_u is standard normal
    double expected = 0.0;
    double variability = 0.0;
    double price_correlation = 0.0; // of that normal with the crop's price normal
};

// At each unit's variability `unit_variability`; with none, weighted by
// expected production alone.
pooled_yield pooled_yield_of(const risk_farm_crop& crop, const std::vector<double>& unit_variability,
                             double unit_yield_correlation);

// The correlations of the model's normals: every crop's price first (in crop
// order), then every unit's yield (crop by crop, in unit order). A crop's
// price and another crop's yield are correlated through the other crop's
// price: crop price correlation x that crop's price-yield correlation.
square_matrix correlation_matrix(const risk_farm& farm);

// Harvest prices and yield shapes of every simulated season, drawn once per
// comparison and shared by every cell.
struct season_draws {
    int draws = 0;
    // [crop index][draw]: the crop's harvest price.
    std::vector<std::vector<double>> harvest_price;
    // [crop index][unit index][draw]: the unit's yield shape (yield_shape.h),
    // mean 0 and variance 1 with the crop's skewness.
    std::vector<std::vector<std::vector<double>>> unit_shape;
    // [crop index][draw]: the crop's price normal, its pooled normal
    // (pooled_yield_of at the units' variabilities) and the crop's yield
    // shape of that.
    std::vector<std::vector<double>> price_normal;
    std::vector<std::vector<double>> pooled_normal;
    std::vector<std::vector<double>> pooled_shape;
};

// A unit's yield per acre in a season of that shape, at coefficient of
// variation `unit_variability`: never below 0.
inline double unit_yield(const risk_farm_unit& unit, double unit_variability, double shape) {
    const double relative = 1.0 + unit_variability * shape;
    return relative > 0.0 ? unit.expected_yield * relative : 0.0;
}

// Draws `draws` seasons from `seed`: ln(P_h / P) ~ N(-v^2/2, v^2); a unit's
// yield shape is the crop's yield_shape of its normal. The normals are
// correlated through the Cholesky factor of correlation_matrix; a matrix that
// is not positive definite gives the reason instead.
std::variant<season_draws, std::string> draw_seasons(const risk_farm& farm, int draws, std::uint64_t seed);
