#include "rating/single_crop_terms.h"

#include "county/reference_data.h"
#include "model/policy_rating.h"
#include "text/rounding.h"

#include <cstdint>

double single_crop_sum(const policy_rating& policy, int column, const single_crop_terms& x) {
    // One table lookup for the fifteen coefficients; b_value reads the same entries.
    single_crop_terms b{};
    if (const coefficient_table* table = policy.data().single_crop_table(policy.inputs().state_fips))
        table->read_column(column, b);
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += round_to_places(x[i] * b[i], 9);
    return sum;
}

double squared_percent(int percent) {
    const std::int64_t p = percent;
    return static_cast<double>(p * p);
}
