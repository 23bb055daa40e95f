#include "risk/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr double ln2_high = 6.93147180369123816490e-01; // the top 32 bits of ln 2: k * ln2_high is exact
constexpr double ln2_low = 1.90821492927058770002e-10;  // ln 2 - ln2_high
constexpr double sqrt_half = 0.70710678118654752440;

// 1/n for n = 0..23, so the series multiply instead of divide.
struct reciprocals {
    double of[24] = {};
    constexpr reciprocals() {
        for (int n = 1; n < 24; ++n)
            of[n] = 1.0 / n;
    }
};
constexpr reciprocals inverse{};

} // namespace

double portable_log(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent); // x = m 2^exponent, m in [0.5, 1)
    if (m < sqrt_half) {
        m *= 2.0;
        --exponent;
    }
    // log m = 2 atanh(s), s = (m - 1) / (m + 1), |s| <= 0.1716: the odd series
    // s + s^3/3 + ... converges below 1e-17 by the 21st power.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double series = inverse.of[23];
    for (int k = 21; k >= 1; k -= 2)
        series = series * s2 + inverse.of[k];
    const double e = static_cast<double>(exponent);
    return e * ln2_high + (e * ln2_low + 2.0 * s * series);
}

double portable_exp(double x) {
    // Beyond these the result is 0 or past the largest double.
    if (std::isnan(x))
        return x;
    if (x < -746.0)
        return 0.0;
    if (x > 710.0)
        return HUGE_VAL;
    // x = k ln 2 + r with |r| <= ln 2 / 2; e^r by its Taylor series to r^18.
    const double k = std::nearbyint(x / 0.69314718055994530942);
    const double r = (x - k * ln2_high) - k * ln2_low;
    double series = 1.0;
    for (int n = 18; n >= 1; --n)
        series = 1.0 + series * r * inverse.of[n];
    // Scaling by 2^k is exact while the result stays a normal number: then
    // a multiply by the power of two, cheaper than the library's ldexp.
    const int power = static_cast<int>(k);
    if (power > -1000 && power < 1000)
        return series * std::bit_cast<double>(static_cast<std::uint64_t>(power + 1023) << 52);
    return std::ldexp(series, power);
}
