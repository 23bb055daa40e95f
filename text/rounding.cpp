#include "text/rounding.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// 10 to the power n for n = 0..308, each formed by the same repeated
// multiplication by 10.0 the rule is defined by, so every entry carries the
// same rounding as the loop (exact up to 1e22, the loop's own value beyond).
// One more multiplication overflows to infinity.
constexpr int largest_finite_power = 308;

constexpr std::array<double, largest_finite_power + 1> powers_of_ten = [] {
    std::array<double, largest_finite_power + 1> powers{};
    double p = 1.0;
    for (double& power : powers) {
        power = p;
        if (&power != &powers.back())
            p = p * 10.0;
    }
    return powers;
}();

static_assert(powers_of_ten[22] == 1e22);

double power_of_ten(int places) {
    if (places <= 0)
        return 1.0; // the loop runs no time
    if (places > largest_finite_power)
        return std::numeric_limits<double>::infinity();
    return powers_of_ten[static_cast<std::size_t>(places)];
}

// 2^52: from here on every double is a whole number.
constexpr double first_whole_only = 0x1p52;

// std::floor without a library call (baseline x86-64 has no rounding
// instruction): the same value for every double, the sign of a zero included.
double exact_floor(double y) {
    if (!(std::fabs(y) < first_whole_only))
        return y; // a whole number already, an infinity or not a number
    double whole = static_cast<double>(static_cast<std::int64_t>(y));
    whole -= whole > y ? 1.0 : 0.0;
    return whole == 0.0 ? std::copysign(0.0, y) : whole;
}

} // namespace

double round_to_places(double x, int places) {
    const double p = power_of_ten(places);
    const double y = x * p;
    const double whole = exact_floor(y);
    const double fraction = y - whole;
    // floor(y + 1) from floor(y): y + 1 lies in [whole + 1, whole + 2) and
    // its rounding can reach whole + 2 at most, which is exact below 2^52.
    const double y_plus_one = y + 1;
    const double rounded_up = std::fabs(y) < first_whole_only
                                  ? (y_plus_one >= whole + 2 ? whole + 2 : whole + 1)
                                  : exact_floor(y_plus_one);
    // Both outcomes are formed and one is picked: which one it is follows
    // the data, and a guess that fails costs more than forming both.
    return (fraction > 0.49999 ? rounded_up : whole) / p;
}

double round_down_to_places(double value, int places) {
    double scale = 1.0;
    for (int p = 0; p < places; ++p)
        scale *= 10.0;
    return std::floor(round_to_places(value * scale, 6)) / scale;
}
