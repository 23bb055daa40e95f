#include "rating/whole_farm_terms.h"
#include "county/crops.h"

#include "county/reference_data.h"
#include "model/farm_policy.h"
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

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

double share_quotient(const std::array<double, 6>& s, int i, int j) {
    const double divisor = s[at(j - 1)];
    if (!(divisor > 0.0)) // also a share that is not a number
        return 0.0;
    return s[at(i - 1)] / divisor;
}

whole_farm_variables read_whole_farm_variables(const farm_policy& policy) {
    whole_farm_variables vars;
    for (const int crop : whole_farm_crops()) {
        const auto c = at(crop - 1);
        vars.r[c] = policy.aph_bar_sections[c];
        vars.s[c] = policy.liability_share[c];
        vars.v[c] = policy.price_volatility[c];
        vars.y[c] = policy.yield_ratio(crop);
    }
    vars.k = policy.whole_farm_coverage_level / 100.0;
    vars.k_squared = squared_percent(policy.whole_farm_coverage_level) / 10000.0;
    return vars;
}

double whole_farm_term(const whole_farm_variables& vars, int x_index) {
    const auto& r = vars.r;
    const auto& s = vars.s;
    const auto& v = vars.v;
    const auto& y = vars.y;
    const int i = x_index;
    // Blocks over one crop run c = 0..5; blocks over an outer and an inner
    // crop use block start + 6 x outer + inner.
    if (i == 0)
        return 1.0;
    if (i <= 6)
        return r[at(i - 1)];
    if (i <= 12)
        return r[at(i - 7)] * r[at(i - 7)];
    if (i <= 27) {
        const auto [a, b] = crop_pairs[at(i - 13)];
        return r[at(a)] * r[at(b)];
    }
    if (i == 28)
        return vars.k;
    if (i == 29)
        return vars.k_squared;
    if (i <= 35)
        return vars.k * r[at(i - 30)];
    if (i <= 41)
        return s[at(i - 36)];
    if (i <= 47)
        return s[at(i - 42)] * s[at(i - 42)];
    if (i <= 53)
        return s[at(i - 48)] * s[at(i - 48)] * s[at(i - 48)];
    if (i <= 89)
        return s[at((i - 54) / 6)] * r[at((i - 54) % 6)];
    if (i <= 125)
        return s[at((i - 90) / 6)] * s[at((i - 90) / 6)] * r[at((i - 90) % 6)];
    if (i <= 131)
        return s[at(i - 126)] * s[at(i - 126)] * vars.k;
    if (i <= 137)
        return s[at(i - 132)] * s[at(i - 132)] * s[at(i - 132)] * vars.k;
    if (i <= 143)
        return y[at(i - 138)];
    if (i <= 149)
        return y[at(i - 144)] * y[at(i - 144)];
    if (i <= 164) {
        const auto [a, b] = crop_pairs[at(i - 150)];
        return share_quotient(s, a + 1, b + 1);
    }
    if (i <= 179) {
        const auto [a, b] = crop_pairs[at(i - 165)];
        return share_quotient(s, a + 1, b + 1) * share_quotient(s, a + 1, b + 1);
    }
    if (i <= 185)
        return v[at(i - 180)];
    if (i <= 191)
        return v[at(i - 186)] * v[at(i - 186)];
    if (i <= 227)
        return v[at((i - 192) / 6)] * r[at((i - 192) % 6)];
    if (i <= 263)
        return v[at((i - 228) / 6)] * v[at((i - 228) / 6)] * r[at((i - 228) % 6)];
    if (i <= 293) // outer crops 1..5 only
        return s[at((i - 264) / 6)] * v[at((i - 264) % 6)];
    if (i <= 329)
        return s[at((i - 294) / 6)] * s[at((i - 294) / 6)] * v[at((i - 294) % 6)];
    return 0.0;
}

double farm_policy::whole_farm_x_term(int x_index) const {
    if (x_index < 0 || x_index >= whole_farm_term_count) {
        alert(invalid_x_index_message);
        return 0.0;
    }
    return whole_farm_term(read_whole_farm_variables(*this), x_index);
}

double farm_policy::sum_whole_farm_terms(int column) const {
    // One table lookup for the 330 coefficients; whole_farm_b_value reads the same entries.
    const coefficient_table* table = data().whole_farm_table(state_fips);
    const whole_farm_variables vars = read_whole_farm_variables(*this);
    double sum = 0.0;
    for (int i = 0; i < whole_farm_term_count; ++i) {
        const double b = table != nullptr ? table->at(i, column) : 0.0;
        sum += round_to_places(whole_farm_term(vars, i) * b, 9);
    }
    return sum;
}

double farm_policy::yield_ratio(int crop_number) const {
    if (crop_number < 1 || crop_number > 6)
        return 0.0;
    const auto c = at(crop_number - 1);
    if (county_yield_max[c] == 0.0)
        return 0.0;
    return round_to_places(yldbar[c], 1) / county_yield_max[c];
}

double farm_policy::yield_ratio_squared(int crop_number) const {
    return yield_ratio(crop_number) * yield_ratio(crop_number);
}

double farm_policy::share_ratio(int i, int j) const {
    if (i < 1 || i > 6 || j < 1 || j > 6)
        return 0.0;
    std::array<double, 6> s{};
    for (int c = 0; c < 6; ++c)
        s[at(c)] = liability_share[at(c)];
    return share_quotient(s, i, j);
}

double farm_policy::share_ratio_squared(int i, int j) const {
    return share_ratio(i, j) * share_ratio(i, j);
}
