#include "risk/yield_shape.h"

#include "risk/portable_math.h"

#include <cmath>

namespace {

// ln(1 + u) = 2 atanh(u / (2 + u)), exact for the small u of a slight skewness.
double log_one_plus(double u) {
    const double s = u / (2.0 + u);
    const double s2 = s * s;
    double sum = 0.0;
    double power = 1.0;
    for (int k = 1; k < 200; k += 2) {
        const double term = power / k;
        sum += term;
        if (term < 1e-18 * sum)
            break;
        power *= s2;
    }
    return 2.0 * s * sum;
}

// A lognormal of sigma s has skewness (w + 2) sqrt(w - 1), w = e^(s^2). With
// u = w - 1 it is (u + 3) sqrt(u), rising from 0: solved by halving.
double excess_of(double skewness) {
    double low = 0.0;
    double high = 1.0;
    while ((high + 3.0) * std::sqrt(high) < skewness)
        high *= 2.0;
    for (int k = 0; k < 200 && high - low > 0.0; ++k) {
        const double middle = low + (high - low) / 2.0;
        if (middle <= low || middle >= high)
            break;
        if ((middle + 3.0) * std::sqrt(middle) < skewness)
            low = middle;
        else
            high = middle;
    }
    return low + (high - low) / 2.0;
}

} // namespace

yield_shape::yield_shape(double skewness) : skewness_(skewness) {
    if (skewness == 0.0)
        return;
    const double u = excess_of(std::fabs(skewness));
    const double sigma = std::sqrt(log_one_plus(u));
    const double w = 1.0 + u;
    // Mean e^(s^2/2) = sqrt(w); variance w (w - 1).
    centre_ = std::sqrt(w);
    const double inverse_sd = 1.0 / std::sqrt(w * u);
    if (skewness > 0.0) {
        log_scale_ = sigma;
        scale_ = inverse_sd;
    } else {
        log_scale_ = -sigma;
        scale_ = -inverse_sd;
    }
}

double yield_shape::exponential(double z) const {
    return portable_exp(log_scale_ * z);
}
