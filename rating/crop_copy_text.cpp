/*
 * Builds a tab-separated dump of one crop's rating, with CRLF line ends. It writes the unit and
 * enterprise term blocks, each term with its B value, product and running sum. Then come price,
 * mean yield, guarantee and effective coverage. Last are the B-value column and the unit and
 * enterprise premium rates. One frame is built and shared by every step, and the crop's first unit
 * stands for its units. An invalid crop number gives empty text.
 */
#include "rating/rate.h"

#include "model/policy_inputs.h"
#include "rating/columns.h"
#include "rating/enterprise_unit.h"
#include "rating/rating_frame.h"
#include "rating/single_crop_rates.h"
#include "rating/single_crop_terms.h"
#include "text/c_format.h"
#include "text/rounding.h"

namespace {

constexpr const char* block_header = "Index\tX\tB\tX*B\tSum\r\n";

void append_term_block(std::string& text, const rating_frame& frame, int column, const single_crop_terms& x) {
    double sum = 0.0;
    for (int i = 0; i < single_crop_term_count; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        const double b = b_value_in(frame.place.single_crop_table, i, column);
        // Each product is rounded to 9 places before it is added, so the Sum column is the running
        // total of the products as shown.
        const double product = round_to_places(xi * b, 9);
        sum = product + sum;
        c_append(text, "%d\t%.12lf\t%.12lf\t%.12lf\t%.12lf\r\n", i + 1, xi, b, product, sum);
    }
}

} // namespace

std::string crop_copy_text(const policy_inputs& inputs, int crop_number, const reference_data& data,
                           alert_sink& alerts) {
    std::string text;
    if (!is_crop_number(crop_number))
        return text;
    const rating_frame frame = frame_of(inputs, data, alerts);

    // The unit block and the Premium figure describe the first unit; a crop
    // without units shows neither a unit block nor a premium other than 0.
    const insurance_unit* first_unit = inputs.units(crop_number).head();
    const double premium = first_unit != nullptr ? unit_premium_rate(frame, crop_number, *first_unit) : 0.0;
    const enterprise_unit unit_of_crop = build_enterprise_unit(inputs, crop_number);
    // R, the enterprise unit's aph_bar adjusted by the crop's sections; the same value feeds both
    // the enterprise rate and the enterprise term block.
    const double r = aph_bar_sections(crop_number, unit_of_crop.aph_bar, inputs.sections[crop_number]);
    const double enterprise = enterprise_premium_rate(frame, crop_number, unit_of_crop, r);

    const int column = b_value_column(frame.place.state, frame.place.region, crop_number,
                                      inputs.harvest_guarantee[crop_number]);
    // With no column, neither block is written. With a column but no units, only the enterprise
    // block appears, after a blank line.
    if (column != no_column && first_unit != nullptr) {
        text += block_header;
        append_term_block(text, frame, column, unit_terms(inputs, crop_number, *first_unit));
    }
    if (column != no_column) {
        text += "\r\n";
        text += block_header;
        append_term_block(text, frame, column, enterprise_terms(inputs, crop_number, unit_of_crop, r));
    }

    // The effective coverage is not a number when price x yldbar is 0; it is shown as 0 then.
    const double price = inputs.price[crop_number];
    const double revenue = price * unit_of_crop.yldbar;
    const double coverage = revenue == 0.0 ? 0.0 : unit_of_crop.guarantee_per_acre / revenue;
    text += "\r\ncbot\tYield_bar\tSRG\tCOV=SRG/(price_cbot*yield_bar)\r\n";
    c_append(text, "%lf\t%lf\t%lf\t%lf\r\n", price, unit_of_crop.yldbar, unit_of_crop.guarantee_per_acre,
             coverage);
    text += "Column Index\tPremium\tEnterprise Premium\r\n";
    // The column prints as b_value_column returned it, no_column included.
    c_append(text, "%d\t%lf\t%lf\r\n", column, premium, enterprise);
    return text;
}
