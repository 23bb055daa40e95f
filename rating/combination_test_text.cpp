#include "rating/rate.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_sink.h"
#include "model/policy_inputs.h"
#include "rating/derived_record.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_combination.h"
#include "rating/whole_farm_labels.h"
#include "rating/whole_farm_premium.h"
#include "rating/whole_farm_rate.h"
#include "text/c_format.h"
#include "text/rounding.h"

#include <vector>

namespace {

constexpr int rows_per_unit = 7; // ARG Minimum ... Producer Premium
constexpr const char* row_names[rows_per_unit] = {"ARG Minimum",     "ARG Maximum",   "Guarantee",
                                                  "Base Premium",    "Total Premium", "Zavo Subsidy",
                                                  "Producer Premium"};
// The same single-precision factor the whole-farm ARG maximum uses.
constexpr double arg_maximum_factor = static_cast<double>(0.85f);

// Row labels: for each crop, then for the whole farm, the first row carries
// the unit's name and every row the figure's name.
std::vector<std::string> row_labels() {
    std::vector<std::string> rows;
    const auto add_unit_rows = [&rows](const std::string& unit_name) {
        rows.push_back(unit_name + "\t" + row_names[0]);
        for (int r = 1; r < rows_per_unit; ++r)
            rows.push_back(std::string("\t") + row_names[r]);
    };
    for (const int c : all_crops())
        add_unit_rows(std::string(crop_display_name(c)) + " Enterprise");
    add_unit_rows("Whole Farm");
    return rows;
}

// Appends one pattern's cells: money per acre with cents, premiums in dollars.
void append_cells(std::string* rows, const std::array<double, rows_per_unit>& values) {
    for (int r = 0; r < rows_per_unit; ++r)
        c_append(rows[r], r < 4 ? "\t%.2f" : "\t%.0f", values[static_cast<std::size_t>(r)]);
}

} // namespace

std::string combination_test_text(const policy_inputs& inputs, const policy_derived& page, int first_pattern,
                                  int last_pattern, const reference_data& data, alert_sink& alerts) {
    std::string text;
    c_append(text, "State FIPS\t%d\r\n", inputs.state_fips);
    c_append(text, "County\t%s\r\n", county_name(data, inputs.state_fips, inputs.county_fips));

    std::string header = "\t";
    std::vector<std::string> rows = row_labels();
    const std::size_t whole_farm_row = static_cast<std::size_t>(crop_count * rows_per_unit);

    // Each pattern is rated from the record the one before left, as one
    // working policy whose ticks change would be.
    policy_inputs pattern_inputs = inputs;
    policy_derived record = page;
    // Patterns change only the ticks: the place is looked up once, its questions asked per pattern.
    rating_frame frame = frame_of(pattern_inputs, data, alerts);
    // A wide counter, so a last pattern at the top of the int range still ends the loop.
    for (long long wide = first_pattern; wide <= last_pattern; ++wide) {
        const int pattern = static_cast<int>(wide);
        header += '\t';
        header += pattern_label(pattern, inputs.harvest_guarantee_whole_farm);
        for (const int c : whole_farm_crops())
            pattern_inputs.crop_selected[c] = pattern_has_crop(pattern, c);

        frame.place.crops = ask_crop_questions(pattern_inputs, frame.place.county);
        record_county_yields(record, frame.place.county.county_yield);
        if (whole_farm_b_value_column(frame) == no_column) {
            // A combination the state cannot rate: empty cells, no messages.
            for (std::string& row : rows)
                row += "\t";
            continue;
        }

        whole_farm_rating rating = rate_whole_farm_unit(frame, record);
        record = std::move(rating.derived);
        const whole_farm_results& results = rating.results;
        for (const int c : all_crops()) {
            const double mean_yield = results.mean_aph_yield[c];
            const double price = inputs.price[c];
            // No per-crop minimum is rated; the 65% guarantee of the mean yield stands in.
            append_cells(&rows[crop_slot(c) * rows_per_unit],
                         {round_to_places(0.65 * mean_yield * price, 2),
                          arg_maximum_factor * mean_yield * price, record.enterprise_guarantee_per_acre[c],
                          record.enterprise_premium_per_acre[c], record.enterprise_premium[c],
                          results.enterprise_subsidy[c], results.enterprise_producer_premium[c]});
        }
        append_cells(&rows[whole_farm_row],
                     {results.arg_minimum, results.arg_maximum, record.whole_farm_guarantee_per_acre,
                      record.whole_farm_premium_per_acre, results.total_premium, results.subsidy,
                      results.producer_premium});
    }

    text += header + "\r\n";
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}
