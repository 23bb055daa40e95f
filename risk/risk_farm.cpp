/*
 * Builds the correlation structure of a farm's random prices and unit yields, and draws correlated
 * seasons from it. variables_of fixes the order of the normals: each crop's price, then each
 * unit's yield, crop by crop. correlation_of fills each pair, so correlation_matrix and the walk
 * of `next` in draw_seasons must keep that same order. draw_seasons factors the matrix and turns
 * each draw's independent normals into correlated ones. It maps them to harvest prices, unit yield
 * shapes and each crop's pooled normal, whose weights come from pooled_yield_of. When the factor
 * cannot be formed, it returns a message naming the correlation keys that entered the matrix.
 */
#include "risk/risk_farm.h"

#include "model/risk_keys.h"
#include "risk/inverse_normal.h"
#include "risk/portable_math.h"
#include "risk/random_stream.h"
#include "risk/yield_shape.h"

#include <algorithm>
#include <cmath>

namespace {

// One normal of the model: the index of the crop it belongs to, and whether it is that crop's
// price (true) or one of its units' yields (false).
struct variable {
    std::size_t crop = 0;
    bool price = false;
};

// A farm of two crops with 2 and 3 units gives 2 prices, then 5 yields, 7 variables in all, in the
// order the matrix rows and each draw's correlated normals follow.
std::vector<variable> variables_of(const risk_farm& farm) {
    std::vector<variable> variables;
    for (std::size_t c = 0; c < farm.crops.size(); ++c)
        variables.push_back({c, true});
    for (std::size_t c = 0; c < farm.crops.size(); ++c)
        for (std::size_t u = 0; u < farm.crops[c].units.size(); ++u)
            variables.push_back({c, false});
    return variables;
}

// Called only off the diagonal, so two price variables always belong to different crops, since
// each crop has one. A yield and another crop's price are linked only through prices: a crop price
// correlation of 0.8 and the yield crop's price-yield correlation of -0.3 give -0.24.
double correlation_of(const risk_farm& farm, const variable& a, const variable& b) {
    const bool same_crop = a.crop == b.crop;
    if (a.price && b.price)
        return farm.crop_price_correlation;
    if (!a.price && !b.price)
        return same_crop ? farm.unit_yield_correlation : farm.crop_yield_correlation;
    const variable& yield = a.price ? b : a;
    const double own = farm.crops[yield.crop].price_yield_correlation;
    return same_crop ? own : farm.crop_price_correlation * own;
}

// The correlation keys that enter this farm's matrix: the unit correlation
// with two units of a crop, the crop correlations with two crops, each
// crop's price-yield correlation.
std::string correlation_keys_in_play(const risk_farm& farm) {
    // The unit correlation enters the matrix only when some crop has two or more units, and the
    // farm-wide crop correlations only with two or more crops; otherwise they never appear off the
    // diagonal.
    bool several_units = false;
    for (const risk_farm_crop& crop : farm.crops)
        several_units = several_units || crop.units.size() > 1;
    const bool several_crops = farm.crops.size() > 1;
    std::vector<std::string> names;
    for (const risk_key& key : risk_keys()) {
        if (key.kind != risk_value_kind::correlation)
            continue;
        if (key.per_crop_key()) {
            for (const risk_farm_crop& crop : farm.crops)
                if (!crop.units.empty())
                    names.push_back(risk_key_name(key, crop.crop_number));
        } else if (key.number == &risk_assumptions::unit_yield_correlation ? several_units : several_crops) {
            names.push_back(risk_key_name(key));
        }
    }
    std::string text;
    // Names a, b and c become "a, b or c", two become "a or b", and one stands alone.
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? " or " : ", ") + names[k];
    return text;
}

} // namespace

double unit_variability_factor(const risk_farm_crop& crop, double unit_yield_correlation) {
    double total = 0.0;
    for (const risk_farm_unit& unit : crop.units)
        total += unit.insured_acres * unit.expected_yield;
    // No units, zero acres or zero yields leave no production shares, so the factor is 1.
    if (!(total > 0.0))
        return 1.0;
    // Var(pooled) / Var(unit) = sum_ij q_i q_j rho_ij with q the production
    // shares: rho + (1 - rho) sum q_i^2.
    double squares = 0.0;
    for (const risk_farm_unit& unit : crop.units) {
        const double q = unit.insured_acres * unit.expected_yield / total;
        squares += q * q;
    }
    // Two units of equal production at unit correlation 0.5 give shares of 0.5 each, squares 0.5,
    // pooled 0.5 + 0.5 × 0.5 = 0.75, and a factor of 1/√0.75 ≈ 1.155.
    const double pooled = unit_yield_correlation + (1.0 - unit_yield_correlation) * squares;
    // A pooled value at or below 0, which a negative unit correlation can produce, falls back to 1
    // instead of taking the root of a negative number.
    return pooled > 0.0 ? 1.0 / std::sqrt(pooled) : 1.0;
}

pooled_yield pooled_yield_of(const risk_farm_crop& crop, const std::vector<double>& unit_variability,
                             double unit_yield_correlation) {
    pooled_yield pooled;
    std::vector<double> spread; // acres x expected yield x variability: each unit's production's sd
    std::vector<double> production;
    for (std::size_t u = 0; u < crop.units.size(); ++u) {
        production.push_back(crop.units[u].insured_acres * crop.units[u].expected_yield);
        // unit_variability must hold an entry for every unit of the crop.
        spread.push_back(production.back() * unit_variability[u]);
        pooled.expected += production.back();
    }
    // Var(sum b_u Z_u) = rho (sum b)^2 + (1 - rho) sum b^2.
    const auto sd_of = [&](const std::vector<double>& b) {
        double sum = 0.0;
        double squares = 0.0;
        for (const double x : b) {
            sum += x;
            squares += x * x;
        }
        return std::sqrt(
            std::fmax(0.0, unit_yield_correlation * sum * sum + (1.0 - unit_yield_correlation) * squares));
    };
    // Two units of production 100 at variability 0.2 and correlation 0.5 give spreads of 20 and
    // 20, variance 0.5 × 1600 + 0.5 × 800 = 1200, sd ≈ 34.64, weights ≈ 0.577 each, and
    // variability 34.64/200 ≈ 0.173.
    const double sd = sd_of(spread);
    // With every variability at zero the spreads give no sd, so production alone shapes the
    // weights. With no production either, the first unit carries the whole normal, so the weights
    // still make a standard normal.
    const std::vector<double>& weighting = sd > 0.0 ? spread : production;
    const double norm = sd > 0.0 ? sd : sd_of(production);
    pooled.weights.assign(crop.units.size(), 0.0);
    if (norm > 0.0)
        for (std::size_t u = 0; u < crop.units.size(); ++u)
            pooled.weights[u] = weighting[u] / norm;
    else if (!crop.units.empty())
        pooled.weights[0] = 1.0;
    double weight_sum = 0.0;
    for (const double w : pooled.weights)
        weight_sum += w;
    // Each unit's normal has the crop's price-yield correlation with the price normal, so the
    // weighted sum's covariance with it is that correlation times the sum of the weights.
    pooled.price_correlation = crop.price_yield_correlation * weight_sum;
    // Zero expected production gives a variability of 0 instead of a division by zero.
    pooled.variability = pooled.expected > 0.0 ? sd / pooled.expected : 0.0;
    return pooled;
}

square_matrix correlation_matrix(const risk_farm& farm) {
    const std::vector<variable> variables = variables_of(farm);
    square_matrix matrix(variables.size());
    for (std::size_t i = 0; i < variables.size(); ++i)
        for (std::size_t j = 0; j < variables.size(); ++j)
            matrix.at(i, j) = i == j ? 1.0 : correlation_of(farm, variables[i], variables[j]);
    return matrix;
}

std::variant<season_draws, std::string> draw_seasons(const risk_farm& farm, int draws, std::uint64_t seed) {
    const square_matrix matrix = correlation_matrix(farm);
    const std::optional<square_matrix> factor = cholesky_factor(matrix);
    // A matrix that is not positive definite has no factor, so no seasons are drawn and the caller
    // gets the message instead.
    if (!factor)
        return "The risk assumptions' correlations cannot hold together (their matrix is not positive "
               "definite): "
               "bring one or more of them closer to 0: " +
               correlation_keys_in_play(farm);
    const std::size_t n = matrix.n;
    // A negative count draws no seasons.
    const std::size_t count = static_cast<std::size_t>(std::max(draws, 0));

    season_draws seasons;
    seasons.draws = static_cast<int>(count);
    seasons.harvest_price.assign(farm.crops.size(), std::vector<double>(count));
    seasons.unit_shape.resize(farm.crops.size());
    seasons.price_normal.assign(farm.crops.size(), std::vector<double>(count));
    seasons.pooled_normal.assign(farm.crops.size(), std::vector<double>(count));
    seasons.pooled_shape.assign(farm.crops.size(), std::vector<double>(count));
    std::vector<yield_shape> shapes;
    std::vector<std::vector<double>> pooled_weights;
    for (std::size_t c = 0; c < farm.crops.size(); ++c) {
        const risk_farm_crop& crop = farm.crops[c];
        seasons.unit_shape[c].assign(crop.units.size(), std::vector<double>(count));
        shapes.emplace_back(crop.yield_skewness);
        std::vector<double> variability;
        for (const risk_farm_unit& unit : crop.units)
            variability.push_back(unit.yield_variability);
        // The weights are fixed per crop before drawing and are reused for every draw.
        pooled_weights.push_back(pooled_yield_of(crop, variability, farm.unit_yield_correlation).weights);
    }

    // Copies the lower-triangular factor so that column k sits contiguously at k × n; the entries
    // above the diagonal stay zero and are never read.
    std::vector<double> factor_by_column(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k <= i; ++k)
            factor_by_column[k * n + i] = factor->at(i, k);

    random_stream stream(seed);
    std::vector<double> independent(n);
    std::vector<double> correlated(n);
    for (std::size_t d = 0; d < count; ++d) {
        // Each draw reads exactly n values from the stream in variable order, so any change to n
        // or to this order changes what a given seed draws. The open unit interval keeps the
        // inverse normal finite.
        for (double& z : independent)
            z = inverse_normal(stream.next_open_unit());
        // Column by column, so the inner loop runs over independent rows.
        std::fill(correlated.begin(), correlated.end(), 0.0);
        for (std::size_t k = 0; k < n; ++k) {
            const double z = independent[k];
            const double* column = &factor_by_column[k * n];
            // Starting at i = k skips the zeros above the diagonal.
            for (std::size_t i = k; i < n; ++i)
                correlated[i] += column[i] * z;
        }
        // next walks the correlated normals in variables_of's order: all prices first, then the
        // unit yields.
        std::size_t next = 0;
        for (std::size_t c = 0; c < farm.crops.size(); ++c) {
            const double v = farm.crops[c].price_volatility;
            seasons.price_normal[c][d] = correlated[next];
            // Subtracting v²/2 keeps the expected harvest price at the entered price; at v = 0.2
            // and a zero normal, the draw is price × e^-0.02 ≈ 0.980 × price.
            seasons.harvest_price[c][d] =
                farm.crops[c].price * portable_exp(v * correlated[next++] - v * v / 2.0);
        }
        for (std::size_t c = 0; c < farm.crops.size(); ++c) {
            double pooled = 0.0;
            for (std::size_t u = 0; u < farm.crops[c].units.size(); ++u) {
                // The pooled normal is built from the same correlated unit normals as the unit
                // shapes, so the two agree draw by draw.
                pooled += pooled_weights[c][u] * correlated[next];
                seasons.unit_shape[c][u][d] = shapes[c](correlated[next++]);
            }
            seasons.pooled_normal[c][d] = pooled;
            seasons.pooled_shape[c][d] = shapes[c](pooled);
        }
    }
    return seasons;
}
