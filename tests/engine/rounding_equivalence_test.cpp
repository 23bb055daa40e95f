// round_to_places takes its power of ten from a table; these tests hold it to
// the rule's definition, the power formed by repeated multiplication, bit for
// bit.
#include "text/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

double reference_round_to_places(double x, int places) {
    double p = 1.0;
    for (int i = 0; i < places; ++i)
        p = p * 10.0;
    const double y = x * p;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (fraction > 0.49999) {
        const double y_plus_one = y + 1;
        return std::floor(y_plus_one) / p;
    }
    return whole / p;
}

// Values of every magnitude the engine meets and far beyond: random mantissas
// at decimal exponents -30..30, random bit patterns (subnormals, infinities
// and NaNs included), and values on and near the rounding threshold.
std::vector<double> sample_values() {
    std::mt19937_64 random(20021216u);
    std::vector<double> values{0.0,
                               -0.0,
                               1.005,
                               2.499995,
                               2.49998,
                               -2.5,
                               -2.6,
                               123.456789,
                               0.5,
                               0.49999,
                               0.499991,
                               1e22,
                               1e23,
                               1e308,
                               -1e308,
                               5e-324,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::max()};
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int exponent = -30; exponent <= 30; ++exponent)
        for (int k = 0; k < 200; ++k)
            values.push_back(mantissa(random) * std::pow(10.0, exponent));
    for (int k = 0; k < 2000; ++k)
        values.push_back(std::bit_cast<double>(random()));
    for (int whole = -50; whole <= 50; ++whole)
        for (double fraction : {0.49999, 0.499990000001, 0.4999899999, 0.5, 0.999999999})
            values.push_back((whole + fraction) / 10000.0);
    return values;
}

void expect_same_bits(double x, int places, int reference_places) {
    const double expected = reference_round_to_places(x, reference_places);
    const double actual = round_to_places(x, places);
    // A NaN's payload is not the arithmetic's to keep: an optimised build may
    // hand back another NaN, so a NaN only has to stay a NaN.
    if (std::isnan(expected) || std::isnan(actual)) {
        EXPECT_EQ(std::isnan(actual), std::isnan(expected))
            << x << " at " << places << " places: " << actual << " instead of " << expected;
        return;
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << x << " at " << places << " places: " << actual << " instead of " << expected;
}

TEST(RoundToPlacesEquivalence, MatchesRepeatedMultiplicationBitForBit) {
    const std::vector<double> values = sample_values();
    std::vector<int> places;
    for (int p = -1; p <= 30; ++p)
        places.push_back(p);
    // Past 1e22 the powers are inexact, past 308 the loop's power is infinite.
    for (int p : {-1000, 40, 100, 200, 300, 307, 308, 309, 310, 400, 1000})
        places.push_back(p);
    for (int p : places)
        for (double x : values)
            expect_same_bits(x, p, p);
}

TEST(RoundToPlacesEquivalence, HugePlaceCountsUseTheInfinitePower) {
    // Once the loop's power overflows it stays infinite, so any count past the
    // overflow gives the result of 400 places; INT_MIN acts as 0.
    for (double x : sample_values()) {
        expect_same_bits(x, INT_MAX, 400);
        expect_same_bits(x, 1'000'000, 400);
        ASSERT_NO_FATAL_FAILURE(expect_same_bits(x, INT_MIN, 0));
    }
}

} // namespace
