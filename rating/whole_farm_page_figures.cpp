/*
 * Rates the whole-farm page once and lays the outcome into rows. rate_whole_farm_page calls
 * rate_whole_farm_unit and moves its results and derived record into the figures. It then fills
 * seven crop rows and the farm row, and builds the limited line and the status line from that
 * record. whole_farm_page_row_texts formats through whole_farm_page_row_figures, so the shown
 * figures and the written texts leave the same cells empty.
 */
#include "rating/whole_farm_page_figures.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_premium.h"
#include "rating/whole_farm_rate.h"
#include "text/c_format.h"
#include "text/field_text.h"

namespace {

// Insured acres of a crop inside the whole-farm unit; 0 for a crop outside it.
double whole_farm_acres(const rating_frame& frame, int crop_number) {
    if (!frame.place.crops.in_whole_farm[crop_number])
        return 0.0;
    double acres = 0.0;
    // Sums insured acres over every unit of the crop.
    for (const insurance_unit& unit : frame.inputs.units(crop_number))
        acres += unit.insured_acres();
    return acres;
}

std::string status_line(const rating_frame& frame, const policy_derived& d) {
    // Fields in order: the whole-farm column, coverage level and sub figure, then the APH-bar
    // sections, liability shares and whole-farm acres of Corn, Soybeans and Spring Wheat.
    return c_format("%d covwf=%d subwf=%lf aph=%lf,%lf,%lf per=%lf,%lf,%lf net=%lf,%lf,%lf",
                    whole_farm_b_value_column(frame), frame.inputs.whole_farm_coverage_level,
                    d.whole_farm_sub, d.aph_bar_sections[crop_corn], d.aph_bar_sections[crop_soybeans],
                    d.aph_bar_sections[crop_spring_wheat], d.liability_share[crop_corn],
                    d.liability_share[crop_soybeans], d.liability_share[crop_spring_wheat],
                    whole_farm_acres(frame, crop_corn), whole_farm_acres(frame, crop_soybeans),
                    whole_farm_acres(frame, crop_spring_wheat));
}

} // namespace

whole_farm_page_figures rate_whole_farm_page(const rating_frame& frame, const policy_derived& start) {
    whole_farm_page_figures figures;
    figures.availability = frame.place.availability;
    figures.missing_data =
        missing_for_whole_farm_page(figures.availability, crops_in_whole_farm_unit(frame.place.crops));
    whole_farm_rating rating = rate_whole_farm_unit(frame, start);
    figures.results = rating.results;
    figures.derived = std::move(rating.derived);
    const whole_farm_results& results = figures.results;
    const policy_derived& d = figures.derived;
    const bool crop_premiums = figures.availability.crop_premiums();
    // A unit of one crop rates at 0, which is no premium to show.
    const bool whole_farm_premium = figures.missing_data.empty();

    // The limited line is formed only when the rate was raised and the premium is shown. Otherwise
    // it stays empty and regression_rate stays 0.
    if (results.rate_limited && whole_farm_premium) {
        // The line compares the limited rate with the regression rate, which
        // is rated afresh here (and so may alert a second time).
        figures.regression_rate = rate_whole_farm_regression(frame, d).rate;
        figures.limited_line = c_format("Limited %.3f->%.3f", results.premium_rate, figures.regression_rate);
    }

    for (const int c : all_crops()) {
        whole_farm_page_row& row = figures.crop_row(c);
        row.label = crop_display_name(c);
        row.guarantee_per_acre = d.enterprise_guarantee_per_acre[c];
        row.premium_per_acre = d.enterprise_premium_per_acre[c];
        row.premium_rate = results.enterprise_premium_rate[c];
        row.loaded_rate = results.enterprise_loaded_rate[c];
        // An unrated crop keeps an empty total premium, so its total cell stays blank.
        if (frame.place.crops.rated[c])
            row.total_premium = d.enterprise_premium[c];
        row.subsidy = results.enterprise_subsidy[c];
        row.producer_premium = results.enterprise_producer_premium[c];
        // Crop rows follow the availability of crop premiums, while the farm row follows the
        // whole-farm missing data.
        row.premiums_rated = crop_premiums;
    }
    whole_farm_page_row& farm = figures.farm_row();
    farm.label = "Whole Farm";
    farm.guarantee_per_acre = d.whole_farm_guarantee_per_acre;
    farm.premium_per_acre = d.whole_farm_premium_per_acre;
    farm.premium_rate = results.premium_rate;
    farm.loaded_rate = results.loaded_rate;
    farm.total_premium = results.total_premium;
    farm.subsidy = results.subsidy;
    farm.producer_premium = results.producer_premium;
    farm.premiums_rated = whole_farm_premium;

    figures.status_line = status_line(frame, d);
    return figures;
}

std::array<std::optional<double>, 5> whole_farm_page_row_figures(const whole_farm_page_row& row) {
    if (row.blank)
        return {};
    // An unrated row shows only its guarantee per acre.
    if (!row.premiums_rated)
        return {row.guarantee_per_acre, {}, {}, {}, {}};
    return {row.guarantee_per_acre, row.premium_per_acre, row.total_premium, row.subsidy,
            row.producer_premium};
}

std::array<std::string, 5> whole_farm_page_row_texts(const whole_farm_page_row& row) {
    const std::array<std::optional<double>, 5> figures = whole_farm_page_row_figures(row);
    std::array<std::string, 5> texts;
    for (std::size_t f = 0; f < figures.size(); ++f)
        if (figures[f])
            texts[f] = format_decimal_field(*figures[f], whole_farm_page_decimals[f]);
    return texts;
}
