#include "rating/whole_farm_terms.h"
#include "county/crops.h"

#include "county/reference_data.h"
#include "model/policy_rating.h"
#include "rating/single_crop_terms.h"
#include "text/rounding.h"

#include <utility>

namespace {

// Crop pairs i < j (0-based) in the order of the pair blocks.
constexpr std::array<std::pair<int, int>, 15> crop_pairs{{{0, 1},
                                                          {0, 2},
                                                          {0, 3},
                                                          {0, 4},
                                                          {0, 5},
                                                          {1, 2},
                                                          {1, 3},
                                                          {1, 4},
                                                          {1, 5},
                                                          {2, 3},
                                                          {2, 4},
                                                          {2, 5},
                                                          {3, 4},
                                                          {3, 5},
                                                          {4, 5}}};

constexpr std::size_t crops = whole_farm_crop_count;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

double share_quotient(const std::array<double, whole_farm_crop_count>& s, int i, int j) {
    const double divisor = s[at(j - 1)];
    if (!(divisor > 0.0)) // also a share that is not a number
        return 0.0;
    return s[at(i - 1)] / divisor;
}

whole_farm_variables read_whole_farm_variables(const policy_rating& policy) {
    whole_farm_variables vars;
    for (const int crop : whole_farm_crops()) {
        const auto c = at(crop - 1);
        vars.r[c] = policy.aph_bar_sections[crop];
        vars.s[c] = policy.liability_share[crop];
        vars.v[c] = policy.inputs().price_volatility[crop];
        vars.y[c] = policy.yield_ratio(crop);
    }
    vars.k = policy.inputs().whole_farm_coverage_level / 100.0;
    vars.k_squared = squared_percent(policy.inputs().whole_farm_coverage_level) / 10000.0;
    return vars;
}

whole_farm_term_values whole_farm_terms(const whole_farm_variables& vars) {
    const auto& r = vars.r;
    const auto& s = vars.s;
    const auto& v = vars.v;
    const auto& y = vars.y;
    const double k = vars.k;
    whole_farm_term_values x{};
    // Blocks in index order; blocks over one crop run c = 0..5, blocks over an
    // outer and an inner crop run inner fastest.
    std::size_t i = 0;
    x[i++] = 1.0;
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = r[c];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = r[c] * r[c];
    for (const auto& [a, b] : crop_pairs)
        x[i++] = r[at(a)] * r[at(b)];
    x[i++] = k;
    x[i++] = vars.k_squared;
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = k * r[c];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = s[c];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = s[c] * s[c];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = s[c] * s[c] * s[c];
    for (std::size_t o = 0; o < crops; ++o)
        for (std::size_t n = 0; n < crops; ++n)
            x[i++] = s[o] * r[n];
    for (std::size_t o = 0; o < crops; ++o)
        for (std::size_t n = 0; n < crops; ++n)
            x[i++] = s[o] * s[o] * r[n];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = s[c] * s[c] * k;
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = s[c] * s[c] * s[c] * k;
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = y[c];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = y[c] * y[c];
    for (const auto& [a, b] : crop_pairs)
        x[i++] = share_quotient(s, a + 1, b + 1);
    for (const auto& [a, b] : crop_pairs)
        x[i++] = share_quotient(s, a + 1, b + 1) * share_quotient(s, a + 1, b + 1);
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = v[c];
    for (std::size_t c = 0; c < crops; ++c)
        x[i++] = v[c] * v[c];
    for (std::size_t o = 0; o < crops; ++o)
        for (std::size_t n = 0; n < crops; ++n)
            x[i++] = v[o] * r[n];
    for (std::size_t o = 0; o < crops; ++o)
        for (std::size_t n = 0; n < crops; ++n)
            x[i++] = v[o] * v[o] * r[n];
    for (std::size_t o = 0; o < 5; ++o) // outer crops 1..5 only
        for (std::size_t n = 0; n < crops; ++n)
            x[i++] = s[o] * v[n];
    for (std::size_t o = 0; o < crops; ++o)
        for (std::size_t n = 0; n < crops; ++n)
            x[i++] = s[o] * s[o] * v[n];
    return x;
}

double policy_rating::whole_farm_x_term(int x_index) const {
    if (x_index < 0 || x_index >= whole_farm_term_count) {
        alert(invalid_x_index_message);
        return 0.0;
    }
    return whole_farm_terms(read_whole_farm_variables(*this))[at(x_index)];
}

double policy_rating::sum_whole_farm_terms(int column) const {
    // One table lookup for the 330 coefficients; whole_farm_b_value reads the same entries.
    const whole_farm_term_values x = whole_farm_terms(read_whole_farm_variables(*this));
    std::array<double, whole_farm_term_count> b{};
    if (const coefficient_table* table = data().whole_farm_table(inputs().state_fips))
        table->read_column(column, b);
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += round_to_places(x[i] * b[i], 9);
    return sum;
}

double policy_rating::yield_ratio(int crop_number) const {
    if (crop_number < 1 || crop_number > whole_farm_crop_count)
        return 0.0;
    if (county_yield_max[crop_number] == 0.0)
        return 0.0;
    return round_to_places(yldbar[crop_number], 1) / county_yield_max[crop_number];
}

double policy_rating::yield_ratio_squared(int crop_number) const {
    return yield_ratio(crop_number) * yield_ratio(crop_number);
}

double policy_rating::share_ratio(int i, int j) const {
    if (i < 1 || i > whole_farm_crop_count || j < 1 || j > whole_farm_crop_count)
        return 0.0;
    std::array<double, whole_farm_crop_count> s{};
    for (const int crop : whole_farm_crops())
        s[crop_slot(crop)] = liability_share[crop];
    return share_quotient(s, i, j);
}

double policy_rating::share_ratio_squared(int i, int j) const {
    return share_ratio(i, j) * share_ratio(i, j);
}
