#include "risk/expected_payment.h"

#include "risk/normal_cdf.h"
#include "risk/payment_rules.h"
#include "risk/portable_math.h"
#include "risk/risk_farm.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The range of Z: beyond 7 lies about 1e-12 of the normal's mass. Four
// Gauss-Legendre points to a panel of 1/2 integrate its smooth pieces to
// within a millionth of the payment.
constexpr double grid_end = 7.0;
constexpr double panel_width = 0.5;

// P(P <= e^log_a) and E[P; P <= e^log_a] of a lognormal price.
struct below {
    double chance = 0.0;
    double mean = 0.0;
};

below below_of(double log_a, double log_mean, double log_sd, double forward) {
    if (log_a == infinity)
        return {1.0, forward};
    const double z = (log_a - log_mean) / log_sd;
    return {normal_cdf(z), forward * normal_cdf(z - log_sd)};
}

// What one acre pays on average, from the law's terms: below the cap (the
// strike guarantee / yield, and with the option no higher than the entered
// price) guarantee - P x yield; with the option above the entered price
// P x (guarantee / price - yield) where that is above 0.
double shortfall_from(double guarantee, double log_guarantee, double yield, double log_yield, double log_mean,
                      double log_sd, double forward, bool option, double price, double log_price,
                      const below& at_price) {
    const double log_strike = yield > 0.0 ? log_guarantee - log_yield : infinity;
    double expected = 0.0;
    if (option && log_strike >= log_price) {
        expected = guarantee * at_price.chance - yield * at_price.mean;
        expected += (guarantee / price - yield) * (forward - at_price.mean);
    } else {
        const below b = below_of(log_strike, log_mean, log_sd, forward);
        expected = guarantee * b.chance - yield * b.mean;
    }
    return expected > 0.0 ? expected : 0.0;
}

} // namespace

double expected_shortfall(double guarantee, double price, bool harvest_option, double yield,
                          const lognormal_price& law) {
    if (!(guarantee > 0.0))
        return 0.0;
    if (!(law.log_sd > 0.0)) {
        const double p = portable_exp(law.log_mean);
        return revenue_shortfall(guarantee * harvest_guarantee_factor(price, p, harvest_option), p * yield);
    }
    const bool option = harvest_option && price > 0.0;
    const double forward = portable_exp(law.log_mean + law.log_sd * law.log_sd / 2.0);
    const double log_price = option ? portable_log(price) : 0.0;
    const below at_price = option ? below_of(log_price, law.log_mean, law.log_sd, forward) : below{};
    return shortfall_from(guarantee, portable_log(guarantee), yield, yield > 0.0 ? portable_log(yield) : 0.0,
                          law.log_mean, law.log_sd, forward, option, price, log_price, at_price);
}

expected_payment_on_yield::expected_payment_on_yield(double price, double price_volatility,
                                                     bool harvest_option, const modelled_yield& yield,
                                                     const yield_shape& shape)
    : price_(price), price_volatility_(price_volatility), harvest_option_(harvest_option && price > 0.0),
      yield_(yield), shape_(shape) {}

double expected_payment_on_yield::yield_at(double z) const {
    const risk_farm_unit unit{0.0, yield_.expected, yield_.variability, 0.0};
    return unit_yield(unit, yield_.variability, shape_(z));
}

std::optional<double> expected_payment_on_yield::crossing(double yield) const {
    double low = -grid_end;
    double high = grid_end;
    if (!(yield_at(low) < yield && yield_at(high) > yield))
        return std::nullopt;
    for (int k = 0; k < 48; ++k) {
        const double middle = low + (high - low) / 2.0;
        if (yield_at(middle) < yield)
            low = middle;
        else
            high = middle;
    }
    return low + (high - low) / 2.0;
}

double expected_payment_on_yield::operator()(double guarantee) const {
    if (!(guarantee > 0.0))
        return 0.0;
    const double v = price_volatility_;
    const double r = yield_.price_correlation;
    // ln P = ln price - v^2/2 + v Zp, and Zp given Z is N(r Z, 1 - r^2).
    const double log_sd = v * std::sqrt(std::fmax(0.0, 1.0 - r * r));
    const double log_price = price_ > 0.0 ? portable_log(price_) : 0.0;
    std::vector<double> ends{-grid_end, grid_end};
    if (const std::optional<double> z = crossing(1e-300))
        ends.push_back(*z);
    if (price_ > 0.0 && (harvest_option_ || !(log_sd > 0.0)))
        if (const std::optional<double> z = crossing(guarantee / price_))
            ends.push_back(*z);
    std::sort(ends.begin(), ends.end());

    // Four-point Gauss-Legendre on [-1, 1].
    constexpr double abscissa[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                    0.8611363115940526};
    constexpr double weight[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                  0.3478548451374538};
    const double log_guarantee = portable_log(guarantee);
    double sum = 0.0;
    double total_weight = 0.0;
    for (std::size_t piece = 0; piece + 1 < ends.size(); ++piece) {
        const double width = ends[piece + 1] - ends[piece];
        if (!(width > 0.0))
            continue;
        const int panels = static_cast<int>(std::ceil(width / panel_width));
        const double half = width / panels / 2.0;
        for (int p = 0; p < panels; ++p) {
            const double centre = ends[piece] + (2 * p + 1) * half;
            for (int k = 0; k < 4; ++k) {
                const double z = centre + half * abscissa[k];
                const double w = half * weight[k] * portable_exp(-z * z / 2.0);
                const double y = yield_at(z);
                const double log_mean = log_price - v * v / 2.0 + v * r * z;
                double value = 0.0;
                if (!(log_sd > 0.0)) {
                    value = expected_shortfall(guarantee, price_, harvest_option_, y, {log_mean, 0.0});
                } else {
                    const double forward = portable_exp(log_mean + log_sd * log_sd / 2.0);
                    const below at_price =
                        harvest_option_ ? below_of(log_price, log_mean, log_sd, forward) : below{};
                    value =
                        shortfall_from(guarantee, log_guarantee, y, y > 0.0 ? portable_log(y) : 0.0, log_mean,
                                       log_sd, forward, harvest_option_, price_, log_price, at_price);
                }
                sum += w * value;
                total_weight += w;
            }
        }
    }
    return sum / total_weight;
}
