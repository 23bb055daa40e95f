/*
 * Rates one crop page. It fills up to seven unit rows, each with revenue guarantee, premium per
 * acre, total premium, subsidy and producer premium. When the crop has units, it also writes the
 * enterprise unit's values into the page's derived record and builds a summary line. The averages
 * line is always built from that record. The page starts from a copy of start, so a crop without
 * units shows the averages start holds. Availability decides through missing_data whether premiums
 * count as rated; crop_page_row_figures then blanks the figures that are not.
 */
#include "rating/crop_results.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "rating/derived_record.h"
#include "rating/enterprise_unit.h"
#include "rating/premium_rules.h"
#include "rating/rating_frame.h"
#include "rating/revenue_guarantee.h"
#include "rating/single_crop_rates.h"
#include "text/c_format.h"
#include "text/rounding.h"

namespace {

// Matches the seven slots of crop_page_results::rows.
constexpr int page_rows = 7;

row_results unit_results(const rating_frame& frame, int crop_number, const insurance_unit& unit) {
    const policy_inputs& inputs = frame.inputs;
    row_results row;
    const int coverage = inputs.coverage_level[crop_number];
    row.revenue_guarantee = unit_revenue_guarantee(coverage, inputs.price[crop_number], unit.aph_yield);
    // The prevented-planting factor, times the unit factor the crop's page edits.
    const double factor = pp_factor(inputs, crop_number) * unit.unit_factor(crop_number);
    row.premium_rate = unit_premium_rate(frame, crop_number, unit);
    // Rounded to cents before the total uses it. Example: rate 0.05 x guarantee 500.00 x factor 1
    // gives 25.00 per acre.
    row.premium_per_acre = round_to_places(row.premium_rate * row.revenue_guarantee * factor, 2);
    // The optional-unit load acts on the unrounded total, after the per-acre figure is rounded.
    double total = row.premium_per_acre * unit.acres * unit.share;
    unit.apply_optional_load(crop_number, total);
    // The same load run over the factor alone gives the loaded rate without acres or share.
    double load = factor;
    unit.apply_optional_load(crop_number, load);
    row.loaded_rate = row.premium_rate * load;
    // Example: 25.00 x 80 acres x 0.5 share gives 1000. The subsidy is rounded from the rounded
    // total, and the producer premium is the exact difference, so the two whole-dollar figures add
    // up to the total.
    row.total_premium = round_to_places(total, 0);
    row.subsidy = round_to_places(row.total_premium * subsidy_rate(coverage), 0);
    row.producer_premium = row.total_premium - row.subsidy;
    return row;
}

} // namespace

crop_page_results rate_crop_page(const rating_frame& frame, const policy_derived& start, int crop_number) {
    crop_page_results page;
    page.derived = start;
    page.availability = frame.place.availability;
    page.missing_data = missing_for_crop_page(page.availability);
    if (!is_crop_number(crop_number))
        return page;
    const unit_list& units = frame.inputs.units(crop_number);
    policy_derived& d = page.derived;

    int row = 0;
    for (const insurance_unit& unit : units) {
        // Units past the seventh are never rated.
        if (row == page_rows)
            break;
        page.rows[static_cast<std::size_t>(row++)] = unit_results(frame, crop_number, unit);
    }

    // Order matters. The enterprise unit is recorded into d before record_rate_variables reads d's
    // aph_bar, so the rate below uses this crop's fresh aph_bar_sections.
    if (const insurance_unit* first_unit = units.head()) {
        record_county_yields(d, frame.place.county.county_yield);
        const enterprise_unit unit_of_crop = build_enterprise_unit(frame.inputs, crop_number);
        record_enterprise_unit(d, crop_number, unit_of_crop);
        record_rate_variables(d, frame.inputs);

        const double enterprise =
            enterprise_premium_rate(frame, crop_number, unit_of_crop, d.aph_bar_sections[crop_number]);
        const double premium = unit_premium_rate(frame, crop_number, *first_unit);
        const double factor = pp_factor(frame.inputs, crop_number);
        page.enterprise_premium_rate = enterprise;
        // Unrated premiums keep the county yield and factor in the line but leave both rates
        // blank.
        page.rate_summary_line =
            page.premiums_rated()
                ? c_format("CtyYld=%lf ppfactc=%lf Premium1=%lf Ent Prem=%lf", d.county_yield[crop_number],
                           factor, premium, enterprise)
                : c_format("CtyYld=%lf ppfactc=%lf Premium1= Ent Prem=", d.county_yield[crop_number], factor);
    }
    // Read from d after any update above, so a crop without units shows start's values.
    page.averages_line = c_format("aph_bar=%lf yldbar=%lf sub=%lf", d.aph_bar[crop_number],
                                  d.yldbar[crop_number], d.sub[crop_number]);
    return page;
}

std::array<std::optional<double>, 5> crop_page_row_figures(const crop_page_results& page, std::size_t k) {
    // std::array::at throws for k of 7 or more.
    const std::optional<row_results>& row = page.rows.at(k);
    if (!row)
        return {};
    // Only the guarantee is rated when the premiums' table is missing.
    if (!page.premiums_rated())
        return {row->revenue_guarantee, {}, {}, {}, {}};
    return {row->revenue_guarantee, row->premium_per_acre, row->total_premium, row->subsidy,
            row->producer_premium};
}
