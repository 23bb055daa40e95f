/*
 * Builds the whole-farm Copy text: a regression listing of each term, coefficient, product and
 * running sum, then the whole-farm coverage, guarantee per acre, regression rate, base premium per
 * acre, prevented-planting factor and the county yield maxima. Fields are tab-separated and lines
 * end in CR LF. The regression is rated from `page` for the listing and rated again from the
 * record that rating leaves, so alerts can come twice.
 */
#include "rating/rate.h"

#include "model/policy_inputs.h"
#include "rating/columns.h"
#include "rating/premium_rules.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_rate.h"
#include "text/c_format.h"
#include "text/rounding.h"

namespace {

// The whole-farm regression listing: every X x B of the column and the rate.
void append_whole_farm_dump(std::string& text, const rating_frame& frame,
                            const whole_farm_regression& regression) {
    // With no column there is no listing, only an alert. The column and rate lines are written in
    // either case.
    if (regression.column != no_column) {
        text += "\r\nIndex\tX\tB\tX*B\tSum\r\n";
        const whole_farm_term_values terms =
            whole_farm_terms(whole_farm_variables_of(frame, regression.derived));
        double sum = 0.0;
        for (int i = 0; i < whole_farm_term_count; ++i) {
            const double x = terms[static_cast<std::size_t>(i)];
            const double b = b_value_in(frame.place.whole_farm_table, i, regression.column);
            // Each product is rounded to nine places before it is added, so the Sum column
            // accumulates rounded products.
            const double product = round_to_places(x * b, 9);
            sum = product + sum;
            // The index is shown from 1.
            c_append(text, "%d\t%.12lf\t%.12lf\t%.12lf\t%.12lf\r\n", i + 1, x, b, product, sum);
        }
    } else {
        alert_missing_whole_farm_column(frame, regression.column);
    }
    text += "\r\nColumn Index\tPremium\r\n";
    c_append(text, "%d\t%lf\r\n", regression.column, regression.rate);
}

} // namespace

std::string whole_farm_copy_text(const policy_inputs& inputs, const policy_derived& page,
                                 const reference_data& data, alert_sink& alerts) {
    const rating_frame frame = frame_of(inputs, data, alerts);
    per_crop<double> acres{};
    for (const int c : all_crops()) {
        // Only crops in the whole-farm unit add acres; the others stay 0 for the
        // prevented-planting factor.
        if (!frame.place.crops.in_whole_farm[c])
            continue;
        for (const insurance_unit& unit : inputs.units(c))
            acres[c] += unit.insured_acres();
    }

    std::string text;
    const whole_farm_regression regression = rate_whole_farm_regression(frame, page);
    append_whole_farm_dump(text, frame, regression);
    const policy_derived& d = regression.derived;
    text += "\r\n";
    c_append(text, "Selected Guarantee Whole Farm\t%d\r\n", inputs.whole_farm_coverage_level);
    text += "\r\n";
    c_append(text, "Selected Guarantee Whole Farm\t%lf\r\n", d.whole_farm_guarantee_per_acre);
    // The regression rate, before the minimum-rate rule, rated afresh.
    const double regression_rate = rate_whole_farm_regression(frame, d).rate;
    c_append(text, "Premium Whole Farm\t%lf\r\n", regression_rate);
    c_append(text, "Base Premium Whole Farm\t%lf\r\n", d.whole_farm_premium_per_acre);
    c_append(text, "Preventeded Planning Coverage\t%lf\r\n",
             whole_farm_pp_factor(inputs, frame.place.crops.in_whole_farm, acres));
    const auto& yield_max = d.county_yield_max;
    // Entries 1 to 6 are printed; entry 0 is not.
    c_append(text, "County Yield Used Bar\t%lf\t%lf\t%lf\t%lf\t%lf\t%lf\r\n", yield_max[1], yield_max[2],
             yield_max[3], yield_max[4], yield_max[5], yield_max[6]);
    return text;
}
