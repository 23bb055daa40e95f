/*
 * Lays the crop yield models of a risk assessment out as record tables: one row per crop, with the
 * values the draws used and, where a history was used, that history's figures and weights; and one
 * row per unit that has a history of its own. Rows follow the order of crop_yields, and a crop's
 * units follow one another in its unit list. Each number carries a fixed count of decimal places,
 * and an absent value becomes an empty cell rather than 0.
 */
#include "risk/crop_yield_table.h"

#include "county/crops.h"

namespace {

table_value number(double value, int places) {
    return table_value::of_number(value, places);
}

// An empty optional becomes an empty cell, so a short history's missing variability or skewness is
// not shown as 0.
table_value optional_number(const std::optional<double>& value, int places) {
    return value ? number(*value, places) : table_value::none();
}

} // namespace

// The first six columns are always filled; the nine history columns come from the crop's history
// or are left empty, so the field list and the values inserted below must keep the same count and
// order.
record_table crop_yield_table(const std::vector<crop_yield_figures>& crop_yields) {
    record_table table;
    table.fields = {"crop",
                    "crop_name",
                    "expected_yield_factor",
                    "yield_variability",
                    "unit_yield_variability",
                    "yield_skewness",
                    "history_years",
                    "history_projected_year",
                    "history_mean_yield",
                    "history_trend_per_year",
                    "history_expected_yield",
                    "history_variability",
                    "history_skewness",
                    "history_weight",
                    "history_skewness_weight"};
    for (const crop_yield_figures& yields : crop_yields) {
        const crop_yield_model& m = yields.model;
        std::vector<table_value> row{
            number(yields.crop_number, 0),
            table_value::of_text(std::string(crop_display_name(yields.crop_number))),
            number(m.expected_yield_factor, 4),
            number(m.yield_variability, 4),
            number(yields.unit_variability, 4),
            number(m.yield_skewness, 4),
        };
        if (m.history) {
            const history_figures& h = *m.history;
            row.insert(row.end(), {number(h.years, 0), number(h.projected_year, 0), number(h.mean_yield, 2),
                                   number(h.trend_per_year, 3), number(h.expected_yield, 2),
                                   optional_number(h.variability, 4), optional_number(h.skewness, 4),
                                   number(m.history_weight, 4), number(m.skewness_weight, 4)});
        } else {
            // Pads the six filled cells out to all fifteen fields with empty cells for a crop
            // without a history.
            row.resize(table.fields.size(), table_value::none());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Unlike the crop table there are no skewness columns, since a unit takes its crop's skewness.
record_table unit_yield_table(const std::vector<crop_yield_figures>& crop_yields) {
    record_table table;
    table.fields = {"crop",
                    "crop_name",
                    "unit",
                    "expected_yield_factor",
                    "yield_variability",
                    "history_years",
                    "history_projected_year",
                    "history_mean_yield",
                    "history_trend_per_year",
                    "history_expected_yield",
                    "history_variability",
                    "history_weight"};
    // Only units in crop_yield_figures.units appear, so a unit without a history of its own has no
    // row.
    for (const crop_yield_figures& yields : crop_yields)
        for (const unit_yield_model& unit : yields.units) {
            const history_figures& h = unit.history;
            table.rows.push_back({number(yields.crop_number, 0),
                                  table_value::of_text(std::string(crop_display_name(yields.crop_number))),
                                  number(unit.unit_number, 0), number(unit.expected_yield_factor, 4),
                                  number(unit.yield_variability, 4), number(h.years, 0),
                                  number(h.projected_year, 0), number(h.mean_yield, 2),
                                  number(h.trend_per_year, 3), number(h.expected_yield, 2),
                                  optional_number(h.variability, 4), number(unit.history_weight, 4)});
        }
    return table;
}
