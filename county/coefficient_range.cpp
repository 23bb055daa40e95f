#include "county/coefficient_range.h"

#include "county/reference_data.h"
#include "county/state_table.h"
#include "text/c_format.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int illinois_fips = 17;

// The largest magnitude of each X index over the reference table's columns.
std::vector<double> largest_by_row(const coefficient_table& reference) {
    std::vector<double> largest(static_cast<std::size_t>(reference.rows), 0.0);
    for (int row = 0; row < reference.rows; ++row)
        for (int column = 0; column < reference.columns; ++column)
            largest[static_cast<std::size_t>(row)] =
                std::max(largest[static_cast<std::size_t>(row)], std::fabs(reference.at(row, column)));
    return largest;
}

} // namespace

std::vector<std::string> coefficient_range_warnings(const reference_data& data,
                                                    const coefficient_table& reference, int state_fips) {
    std::vector<std::string> warnings;
    if (!reference.present())
        return warnings;
    const std::vector<double> largest = largest_by_row(reference);
    for (const rated_state& state : rated_states()) {
        if (state_fips != 0 && state.state_fips != state_fips)
            continue;
        const coefficient_table* table = data.single_crop_table(state.state_fips);
        if (!table)
            continue;
        int outside = 0;
        std::string first;
        for (int row = 0; row < std::min(table->rows, reference.rows); ++row) {
            const double limit = far_outside_factor * largest[static_cast<std::size_t>(row)];
            for (int column = 0; column < table->columns; ++column) {
                const double value = table->at(row, column);
                if (std::fabs(value) <= limit)
                    continue;
                if (outside++ == 0)
                    first = c_format("X index %d, column %d: %g (the Illinois table's largest there is %g)",
                                     row, column, value, largest[static_cast<std::size_t>(row)]);
            }
        }
        if (outside > 0)
            warnings.push_back(
                c_format("single-crop B values of %s (%d): %d coefficient%s more than %g times the "
                         "largest of the Illinois table at the same X index, first %s; tables may "
                         "differ, but one this far off can rate premiums above their liability",
                         state.name, state.state_fips, outside, outside == 1 ? " lies" : "s lie",
                         far_outside_factor, first));
    }
    return warnings;
}

const coefficient_table& shipped_illinois_single_crop_table() {
    static const coefficient_table none;
    const coefficient_table* table = builtin_reference_data().single_crop_table(illinois_fips);
    return table ? *table : none;
}
