/*
 * Writes a policy's whole-farm regression listing into `text`. It stores the county's reference
 * yield, rates the whole farm, then looks up the column from the regional flags. When a column
 * exists it lists each term with its coefficient, its product rounded to nine places and a running
 * sum; otherwise it alerts. The column and rate lines are appended either way.
 */
#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_rating.h"
#include "rating/whole_farm_terms.h"
#include "text/c_format.h"
#include "text/rounding.h"

void policy_rating::whole_farm_dump(std::string& text) {
    const county_values county = this->county();
    county_yield = county.county_yield;
    const double rate = whole_farm_premium_rate();
    const int column = whole_farm_b_value_column(county.sd_east, county.mn_north);

    if (column != -1) {
        text += "\r\nIndex\tX\tB\tX*B\tSum\r\n";
        const whole_farm_term_values terms = whole_farm_terms(read_whole_farm_variables(*this));
        double sum = 0.0;
        for (int i = 0; i < whole_farm_term_count; ++i) {
            const double x = terms[static_cast<std::size_t>(i)];
            const double b = whole_farm_b_value(i, column);
            const double product = round_to_places(x * b, 9);
            sum = product + sum;
            c_append(text, "%d\t%.12lf\t%.12lf\t%.12lf\t%.12lf\r\n", i + 1, x, b, product, sum);
        }
    } else {
        alert_missing_whole_farm_column(*this, column);
    }

    text += "\r\nColumn Index\tPremium\r\n";
    c_append(text, "%d\t%lf\r\n", column, rate);
}
