#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_rating.h"
#include "rating/single_crop_terms.h"
#include "text/c_format.h"
#include "text/rounding.h"

namespace {

constexpr const char* block_header = "Index\tX\tB\tX*B\tSum\r\n";

void append_term_block(std::string& text, const policy_rating& policy, int column,
                       const single_crop_terms& x) {
    double sum = 0.0;
    for (int i = 0; i < single_crop_term_count; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        const double b = policy.b_value(i, column);
        const double product = round_to_places(xi * b, 9);
        sum = product + sum;
        c_append(text, "%d\t%.12lf\t%.12lf\t%.12lf\t%.12lf\r\n", i + 1, xi, b, product, sum);
    }
}

} // namespace

void policy_rating::single_crop_dump(std::string& text, int crop_number) {
    const county_values county = this->county();
    county_yield = county.county_yield;
    if (!is_crop_number(crop_number))
        return;

    // The unit block and the Premium figure describe the first unit; a crop
    // without units shows neither a unit block nor a premium other than 0.
    const insurance_unit* first_unit = inputs().units(crop_number).head();
    const double premium = first_unit != nullptr ? premium_rate_of_unit(crop_number, *first_unit) : 0.0;
    const double enterprise = enterprise_premium_rate(crop_number);

    const int column =
        b_value_column(crop_number, county.sd_east, county.mn_north, inputs().harvest_guarantee[crop_number]);
    if (column != -1 && first_unit != nullptr) {
        text += block_header;
        append_term_block(text, *this, column, unit_terms(*this, crop_number, *first_unit));
    }
    if (column != -1) {
        text += "\r\n";
        text += block_header;
        append_term_block(text, *this, column, enterprise_terms(*this, crop_number));
    }

    // The effective coverage is not a number when price x yldbar is 0; it is shown as 0 then.
    const double revenue = inputs().price[crop_number] * yldbar[crop_number];
    const double coverage = revenue == 0.0 ? 0.0 : enterprise_guarantee_per_acre[crop_number] / revenue;
    text += "\r\ncbot\tYield_bar\tSRG\tCOV=SRG/(price_cbot*yield_bar)\r\n";
    c_append(text, "%lf\t%lf\t%lf\t%lf\r\n", inputs().price[crop_number], yldbar[crop_number],
             enterprise_guarantee_per_acre[crop_number], coverage);
    text += "Column Index\tPremium\tEnterprise Premium\r\n";
    c_append(text, "%d\t%lf\t%lf\r\n", column, premium, enterprise);
}
