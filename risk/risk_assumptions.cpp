#include "risk/risk_assumptions.h"

#include "text/c_format.h"

#include <cmath>

std::string yield_variability_key(int crop_number) {
    return c_format("Yield Variability %s", crop_display_name(crop_number));
}

std::string price_yield_correlation_key(int crop_number) {
    return c_format("Price Yield Correlation %s", crop_display_name(crop_number));
}

namespace {

void check_correlation(std::vector<std::string>& problems, const std::string& key, double value) {
    if (!(value >= -1.0 && value <= 1.0))
        problems.push_back(key + " must be a correlation from -1 to 1");
}

} // namespace

std::vector<std::string> check_risk_assumptions(const risk_assumptions& a) {
    std::vector<std::string> problems;
    for (const int crop : all_crops()) {
        const double variability = a.yield_variability[crop];
        if (!(variability >= 0.0) || !std::isfinite(variability))
            problems.push_back(yield_variability_key(crop) + " must be 0 or more");
        check_correlation(problems, price_yield_correlation_key(crop), a.price_yield_correlation[crop]);
    }
    check_correlation(problems, unit_yield_correlation_key, a.unit_yield_correlation);
    check_correlation(problems, crop_price_correlation_key, a.crop_price_correlation);
    check_correlation(problems, crop_yield_correlation_key, a.crop_yield_correlation);
    if (a.draws < min_draws || a.draws > max_draws)
        problems.push_back(c_format("%s must be from %d to %d", draws_key, min_draws, max_draws));
    return problems;
}
