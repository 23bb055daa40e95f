/*
 * Forms the regression terms of a single-crop table for one unit and sums them against a table
 * column to give the unit's premium rate. premium_rate_of_unit reads the county, stores its
 * reference yield in the policy, picks the column from the crop, the two regional flags and the
 * Harvest Guarantee Option, and rounds the sum to four places. sum_terms_of_unit and
 * x_term_of_unit give the same sum for a chosen column, or a single term, through unit_terms.
 */
#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_rating.h"
#include "rating/single_crop_terms.h"
#include "text/rounding.h"

single_crop_terms unit_terms(const policy_rating& policy, int crop_number, const insurance_unit& unit) {
    const int coverage = policy.inputs().coverage_level[crop_number];
    const double v = policy.inputs().price_volatility[crop_number];
    // Example: a base rate of 0.10 gives r = 0.09 and r * r = 0.0081.
    const double r = unit.base_rate() * 0.9;
    const double cov = coverage / 100.0;
    // The yield terms need a reference yield; without one they stay 0.
    const bool has_yield = unit.county_yield != 0.0;
    // Example: APH 180 over a reference yield of 150 gives y = 1.2, so x[5] = 1.2 and x[6] = 1.44.
    const double y = has_yield ? unit.aph_yield / unit.county_yield : 0.0;

    // Value-initialised, so any term not set below is 0.
    single_crop_terms x{};
    x[0] = 1.0;
    x[1] = r;
    x[2] = r * r;
    x[3] = cov;
    x[4] = squared_percent(coverage) / 10000.0;
    x[5] = has_yield ? y : 0.0;
    x[6] = has_yield ? y * y : 0.0;
    x[7] = v;
    x[8] = v * v;
    x[9] = (r * coverage) / 100.0;
    x[10] = has_yield ? r * y : 0.0;
    x[11] = r * v;
    x[12] = has_yield ? cov * y : 0.0;
    x[13] = cov * v;
    x[14] = has_yield ? y * v : 0.0;
    return x;
}

double policy_rating::premium_rate_of_unit(int crop_number, const insurance_unit& unit) {
    const county_values county = this->county();
    // The county yield is stored before the crop check, so it is set even when the crop number
    // fails and the rate is 0.
    county_yield = county.county_yield;
    if (!is_crop_number(crop_number))
        return 0.0;
    const int column =
        b_value_column(crop_number, county.sd_east, county.mn_north, inputs().harvest_guarantee[crop_number]);
    // A column of -1 means the county has no table column; the rate is then 0.
    const double sum = column == -1 ? 0.0 : sum_terms_of_unit(column, crop_number, unit);
    return round_to_places(sum, 4);
}

double policy_rating::sum_terms_of_unit(int column, int crop_number, const insurance_unit& unit) const {
    if (!is_crop_number(crop_number))
        return 0.0;
    return single_crop_sum(*this, column, unit_terms(*this, crop_number, unit));
}

double policy_rating::x_term_of_unit(int x_index, int crop_number, const insurance_unit& unit) const {
    // The index is checked before the crop, so a bad index alerts even for a bad crop. It still
    // returns 0 rather than reading out of range.
    if (x_index < 0 || x_index >= single_crop_term_count) {
        alert(invalid_x_index_message);
        return 0.0;
    }
    if (!is_crop_number(crop_number))
        return 0.0;
    return unit_terms(*this, crop_number, unit)[static_cast<std::size_t>(x_index)];
}
