#include "text/rounding.h"

#include <array>
#include <cmath>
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

} // namespace

double round_to_places(double x, int places) {
    const double p = power_of_ten(places);
    const double y = x * p;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (fraction > 0.49999) {
        const double y_plus_one = y + 1;
        return std::floor(y_plus_one) / p;
    }
    return whole / p;
}
