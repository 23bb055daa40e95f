#pragma once

#include "risk/yield_shape.h"

#include <optional>

// A harvest price whose logarithm is normal: ln P ~ N(log_mean, log_sd^2).
struct lognormal_price {
    double log_mean = 0.0;
    double log_sd = 0.0;
};

// The expected payment on one acre of `yield` at a harvest price of that law:
// E[revenue_shortfall(guarantee x harvest_guarantee_factor(price, P, option),
// P x yield)], the rules of payment_rules.h in closed form. Below the strike
// guarantee / yield it is a put on P; with the option the guarantee follows P
// above the entered price, where it pays P x (guarantee / price - yield).
double expected_shortfall(double guarantee, double price, bool harvest_option, double yield,
                          const lognormal_price& law);

// A yield as the model draws a unit's: expected x (1 + variability x
// shape(Z)), cut at 0, with Z standard normal and correlated with the crop's
// price normal.
struct modelled_yield {
    double expected = 0.0;
    double variability = 0.0;
    double price_correlation = 0.0;
};

// The expected payment of a guarantee on such a yield and the crop's harvest
// price, per acre: given Z the price is lognormal, so the closed form above
// is integrated over Z alone. The integrand is smooth in Z but where the
// yield reaches 0 or the guarantee over the entered price (the option's
// part, and every payment of a fixed price, turns there): split at those
// points, each piece by Gauss-Legendre panels, the error is within a
// millionth of the payment.
class expected_payment_on_yield {
public:
    expected_payment_on_yield(double price, double price_volatility, bool harvest_option,
                              const modelled_yield& yield, const yield_shape& shape);

    double operator()(double guarantee) const;

private:
    double yield_at(double z) const;
    // Where the yield rises through `yield`, if within the grid.
    std::optional<double> crossing(double yield) const;

    double price_ = 0.0;
    double price_volatility_ = 0.0;
    bool harvest_option_ = false;
    modelled_yield yield_;
    yield_shape shape_;
};
