#include "rating/whole_farm_listings.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/whole_farm_combination.h"
#include "rating/whole_farm_results.h"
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

std::string combination_test_text(farm_policy& policy, int first_pattern, int last_pattern) {
    std::string text;
    c_append(text, "State FIPS\t%d\r\n", policy.state_fips);
    c_append(text, "County\t%s\r\n", county_name(policy.data(), policy.state_fips, policy.county_fips));

    std::string header = "\t";
    std::vector<std::string> rows = row_labels();
    const std::size_t whole_farm_row = static_cast<std::size_t>(crop_count * rows_per_unit);

    // A wide counter, so a last pattern at the top of the int range still ends the loop.
    for (long long wide = first_pattern; wide <= last_pattern; ++wide) {
        const int pattern = static_cast<int>(wide);
        header += '\t';
        header += pattern_label(pattern, policy.harvest_guarantee_whole_farm);
        for (const int c : whole_farm_crops())
            policy.crop_selected[c] = pattern_has_crop(pattern, c);

        const county_values county = policy.county();
        policy.county_yield = county.county_yield;
        if (policy.whole_farm_b_value_column(county.sd_east, county.mn_north) == -1) {
            // A combination the state cannot rate: empty cells, no messages.
            for (std::string& row : rows)
                row += "\t";
            continue;
        }

        const whole_farm_results results = policy.compute_whole_farm_results();
        for (const int c : all_crops()) {
            const double mean_yield = results.mean_aph_yield[c];
            const double price = policy.price[c];
            // No per-crop minimum is rated; the 65% guarantee of the mean yield stands in.
            append_cells(&rows[crop_slot(c) * rows_per_unit],
                         {round_to_places(0.65 * mean_yield * price, 2),
                          arg_maximum_factor * mean_yield * price, policy.enterprise_guarantee_per_acre[c],
                          policy.enterprise_premium_per_acre[c], policy.enterprise_premium[c],
                          results.enterprise_subsidy[c], results.enterprise_producer_premium[c]});
        }
        append_cells(&rows[whole_farm_row],
                     {results.arg_minimum, results.arg_maximum, policy.whole_farm_guarantee_per_acre,
                      policy.whole_farm_premium_per_acre, results.total_premium, results.subsidy,
                      results.producer_premium});
    }

    text += header + "\r\n";
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}
