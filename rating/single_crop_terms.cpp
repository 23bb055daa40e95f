#include "rating/single_crop_terms.h"

#include "county/reference_data.h"
#include "model/policy_inputs.h"
#include "rating/enterprise_unit.h"
#include "text/rounding.h"

#include <cstdint>

namespace {

// What the fifteen terms are formed from.
struct term_variables {
    double r = 0.0; // rate variable
    double y = 0.0; // yield ratio, when there is one
    bool has_y = false;
    double v = 0.0;                // price volatility
    int coverage = 0;              // percent
    double coverage_product = 0.0; // the coverage of terms 12 and 13
    // A unit forms term 9 as R x C / 100, a crop as C / 100 x R.
    bool rate_times_percent = false;
    bool drop_coverage_volatility = false; // term 13 is 0
};

single_crop_terms terms_of(const term_variables& t) {
    const double cov = t.coverage / 100.0;
    single_crop_terms x{};
    x[0] = 1.0;
    x[1] = t.r;
    x[2] = t.r * t.r;
    x[3] = cov;
    x[4] = squared_percent(t.coverage) / 10000.0;
    x[5] = t.has_y ? t.y : 0.0;
    x[6] = t.has_y ? t.y * t.y : 0.0;
    x[7] = t.v;
    x[8] = t.v * t.v;
    x[9] = t.rate_times_percent ? (t.r * t.coverage) / 100.0 : cov * t.r;
    x[10] = t.has_y ? t.r * t.y : 0.0;
    x[11] = t.r * t.v;
    x[12] = t.has_y ? t.y * t.coverage_product : 0.0;
    x[13] = t.drop_coverage_volatility ? 0.0 : t.coverage_product * t.v;
    x[14] = t.has_y ? t.y * t.v : 0.0;
    return x;
}

// A crop's terms: the yield ratio is yldbar (to 1 place) over the largest
// reference yield.
term_variables crop_variables(const policy_inputs& inputs, int crop_number, const enterprise_unit& unit,
                              double r, int coverage, double coverage_product) {
    term_variables t;
    t.r = r;
    t.has_y = unit.county_yield_max != 0.0;
    t.y = t.has_y ? round_to_places(unit.yldbar, 1) / unit.county_yield_max : 0.0;
    t.v = inputs.price_volatility[crop_number];
    t.coverage = coverage;
    t.coverage_product = coverage_product;
    return t;
}

// K: the selected guarantee over price x mean yield, to 4 places; 0 when that product is 0.
double effective_coverage(const policy_inputs& inputs, int crop_number, const enterprise_unit& unit) {
    const double revenue = inputs.price[crop_number] * unit.yldbar;
    if (revenue == 0.0)
        return 0.0;
    return round_to_places(unit.guarantee_per_acre / revenue, 4);
}

} // namespace

single_crop_terms unit_terms(const policy_inputs& inputs, int crop_number, const insurance_unit& unit) {
    term_variables t;
    t.r = unit.base_rate() * 0.9;
    // The yield terms need a reference yield; without one they stay 0.
    t.has_y = unit.county_yield != 0.0;
    t.y = t.has_y ? unit.aph_yield / unit.county_yield : 0.0;
    t.v = inputs.price_volatility[crop_number];
    t.coverage = inputs.coverage_level[crop_number];
    t.coverage_product = t.coverage / 100.0;
    t.rate_times_percent = true;
    return terms_of(t);
}

single_crop_terms enterprise_terms(const policy_inputs& inputs, int crop_number, const enterprise_unit& unit,
                                   double r) {
    term_variables t =
        crop_variables(inputs, crop_number, unit, r, inputs.enterprise_coverage_level[crop_number],
                       effective_coverage(inputs, crop_number, unit));
    t.drop_coverage_volatility = unit.yldbar == 0.0;
    return terms_of(t);
}

single_crop_terms whole_farm_crop_terms(const policy_inputs& inputs, int crop_number,
                                        const enterprise_unit& unit, double r) {
    const int coverage = inputs.whole_farm_coverage_level;
    return terms_of(crop_variables(inputs, crop_number, unit, r, coverage, coverage / 100.0));
}

double single_crop_sum(const reference_data& data, int state_fips, int column, const single_crop_terms& x) {
    return single_crop_sum(data.single_crop_table(state_fips), column, x);
}

double single_crop_sum(const coefficient_table* table, int column, const single_crop_terms& x) {
    single_crop_terms b{};
    if (table != nullptr)
        table->read_column(column, b);
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += round_to_places(x[i] * b[i], 9);
    return sum;
}

double squared_percent(int percent) {
    const std::int64_t p = percent;
    return static_cast<double>(p * p);
}
