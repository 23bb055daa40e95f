#include "rating/whole_farm_terms.h"

#include "county/reference_data.h"
#include "model/policy_inputs.h"
#include "rating/single_crop_terms.h"
#include "text/rounding.h"

#include <utility>

namespace {

// Crop pairs i < j in the order of the pair blocks.
constexpr std::array<std::pair<int, int>, 15> crop_pairs{{{1, 2},
                                                          {1, 3},
                                                          {1, 4},
                                                          {1, 5},
                                                          {1, 6},
                                                          {2, 3},
                                                          {2, 4},
                                                          {2, 5},
                                                          {2, 6},
                                                          {3, 4},
                                                          {3, 5},
                                                          {3, 6},
                                                          {4, 5},
                                                          {4, 6},
                                                          {5, 6}}};

// The crops of the last pair block of share x volatility: the outer crops stop at Sunflower.
constexpr crop_numbers outer_share_crops{1, whole_farm_crop_count - 1};

} // namespace

double yield_ratio(double yldbar, double county_yield_max) {
    if (county_yield_max == 0.0)
        return 0.0;
    return round_to_places(yldbar, 1) / county_yield_max;
}

double share_quotient(const per_crop<double>& s, int i, int j) {
    const double divisor = s[j];
    if (!(divisor > 0.0)) // also a share that is not a number
        return 0.0;
    return s[i] / divisor;
}

whole_farm_variables whole_farm_variables_of(const policy_inputs& inputs, const per_crop<double>& r,
                                             const per_crop<double>& s, const per_crop<double>& yldbar,
                                             const per_crop<double>& county_yield_max) {
    whole_farm_variables vars;
    for (const int crop : whole_farm_crops()) {
        vars.r[crop] = r[crop];
        vars.s[crop] = s[crop];
        vars.v[crop] = inputs.price_volatility[crop];
        vars.y[crop] = yield_ratio(yldbar[crop], county_yield_max[crop]);
    }
    vars.k = inputs.whole_farm_coverage_level / 100.0;
    vars.k_squared = squared_percent(inputs.whole_farm_coverage_level) / 10000.0;
    return vars;
}

whole_farm_term_values whole_farm_terms(const whole_farm_variables& vars) {
    const auto& r = vars.r;
    const auto& s = vars.s;
    const auto& v = vars.v;
    const auto& y = vars.y;
    const double k = vars.k;
    const crop_numbers crops = whole_farm_crops();
    whole_farm_term_values x{};
    // Blocks in index order; blocks over an outer and an inner crop run the
    // inner crop fastest.
    std::size_t i = 0;
    x[i++] = 1.0;
    for (const int c : crops)
        x[i++] = r[c];
    for (const int c : crops)
        x[i++] = r[c] * r[c];
    for (const auto& [a, b] : crop_pairs)
        x[i++] = r[a] * r[b];
    x[i++] = k;
    x[i++] = vars.k_squared;
    for (const int c : crops)
        x[i++] = k * r[c];
    for (const int c : crops)
        x[i++] = s[c];
    for (const int c : crops)
        x[i++] = s[c] * s[c];
    for (const int c : crops)
        x[i++] = s[c] * s[c] * s[c];
    for (const int o : crops)
        for (const int n : crops)
            x[i++] = s[o] * r[n];
    for (const int o : crops)
        for (const int n : crops)
            x[i++] = s[o] * s[o] * r[n];
    for (const int c : crops)
        x[i++] = s[c] * s[c] * k;
    for (const int c : crops)
        x[i++] = s[c] * s[c] * s[c] * k;
    for (const int c : crops)
        x[i++] = y[c];
    for (const int c : crops)
        x[i++] = y[c] * y[c];
    for (const auto& [a, b] : crop_pairs)
        x[i++] = share_quotient(s, a, b);
    for (const auto& [a, b] : crop_pairs)
        x[i++] = share_quotient(s, a, b) * share_quotient(s, a, b);
    for (const int c : crops)
        x[i++] = v[c];
    for (const int c : crops)
        x[i++] = v[c] * v[c];
    for (const int o : crops)
        for (const int n : crops)
            x[i++] = v[o] * r[n];
    for (const int o : crops)
        for (const int n : crops)
            x[i++] = v[o] * v[o] * r[n];
    for (const int o : outer_share_crops)
        for (const int n : crops)
            x[i++] = s[o] * v[n];
    for (const int o : crops)
        for (const int n : crops)
            x[i++] = s[o] * s[o] * v[n];
    return x;
}

double whole_farm_sum(const coefficient_table* table, int column, const whole_farm_term_values& x) {
    std::array<double, whole_farm_term_count> b{};
    if (table != nullptr)
        table->read_column(column, b);
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += round_to_places(x[i] * b[i], 9);
    return sum;
}
