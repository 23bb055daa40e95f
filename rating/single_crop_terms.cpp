#include "rating/single_crop_terms.h"

#include "county/reference_data.h"
#include "model/farm_policy.h"
#include "text/rounding.h"

#include <cstdint>

double single_crop_sum(const farm_policy& policy, int column, const single_crop_terms& x) {
    // One table lookup for the fifteen coefficients; b_value reads the same entries.
    const coefficient_table* table = policy.data().single_crop_table(policy.state_fips);
    double sum = 0.0;
    for (int i = 0; i < single_crop_term_count; ++i) {
        const double b = table != nullptr ? table->at(i, column) : 0.0;
        sum += round_to_places(x[static_cast<std::size_t>(i)] * b, 9);
    }
    return sum;
}

double squared_percent(int percent) {
    const std::int64_t p = percent;
    return static_cast<double>(p * p);
}
