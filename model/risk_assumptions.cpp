/*
 * Checks risk_assumptions by walking every value through the risk key table and testing it against
 * the range its kind allows. It collects one message per failing value, named by its file key for
 * that crop or unit.
 */
#include "model/risk_assumptions.h"

#include "model/risk_keys.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <cmath>

std::vector<std::string> check_risk_assumptions(const risk_assumptions& a) {
    std::vector<std::string> problems;
    for_each_risk_value([&](const risk_key& key, int crop, int) {
        const std::string name = risk_key_name(key, crop);
        switch (key.kind) {
        case risk_value_kind::variability: {
            const double value = risk_number(a, key, crop);
            // The tests are written as negated comparisons so that NaN fails, because every
            // comparison with NaN is false. Infinity passes ">= 0", which is why isfinite is also
            // checked.
            if (!(value >= 0.0) || !std::isfinite(value))
                problems.push_back(name + " must be 0 or more");
            break;
        }
        case risk_value_kind::correlation: {
            const double value = risk_number(a, key, crop);
            if (!(value >= -1.0 && value <= 1.0))
                problems.push_back(name + " must be a correlation from -1 to 1");
            break;
        }
        case risk_value_kind::skewness: {
            const double value = risk_number(a, key, crop);
            // The bound on the size covers both signs: with a bound of 3, both -3.5 and 3.5 fail.
            if (!(std::fabs(value) <= max_yield_skewness))
                problems.push_back(c_format("%s must be from %s to %s", name,
                                            format_exact(-max_yield_skewness),
                                            format_exact(max_yield_skewness)));
            break;
        }
        case risk_value_kind::factor: {
            const double value = risk_number(a, key, crop);
            if (!(value >= min_expected_yield_factor && value <= max_expected_yield_factor))
                problems.push_back(c_format("%s must be from %s to %s", name,
                                            format_exact(min_expected_yield_factor),
                                            format_exact(max_expected_yield_factor)));
            break;
        }
        // Histories and the seed get no range test here; any 64-bit seed is accepted.
        case risk_value_kind::history:
            break;
        case risk_value_kind::draws:
            // Draws are read through the int member directly rather than as a double.
            if (a.*key.count < min_draws || a.*key.count > max_draws)
                problems.push_back(c_format("%s must be from %d to %d", name, min_draws, max_draws));
            break;
        case risk_value_kind::seed:
            break;
        }
    });
    return problems;
}
