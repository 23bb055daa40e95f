#include "text/c_format.h"
#include "text/field_text.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(CFormat, MatchesPrintfInTheCLocale) {
    struct format_case {
        const char* format;
        double value;
    };
    const format_case cases[] = {{"%lf", 2.799999952316284},
                                 {"%.12lf", -0.07727000117301941},
                                 {"%lg", 0.000117},
                                 {"%lg", -1.52828},
                                 {"%.2f", 225.675},
                                 {"%.0f", 1632.9999999999998},
                                 {"%lf", 1e20},
                                 {"%lg", 123456789.0},
                                 {"%lf", -0.0},
                                 {"%.2f", 0.125}};
    for (const auto& c : cases) {
        char expected[128];
        std::snprintf(expected, sizeof expected, c.format, c.value);
        EXPECT_EQ(c_format(c.format, c.value), expected) << c.format << " " << c.value;
    }
    EXPECT_EQ(c_format("%d\t%02d|%s|%ld%%", 7, 3, "Corn", 110000L), "7\t03|Corn|110000%");
    EXPECT_EQ(c_format("%.*lf", 2, 3.14159), "3.14");
    EXPECT_EQ(c_format("Invalid b value index %ld", -1), "Invalid b value index -1");
}

TEST(CFormat, FixedPlacesMatchTheCLibraryOverManyValues) {
    // Money and rates on cent and sub-cent grids, halves, and values of
    // every size, at the place counts the listings use.
    std::mt19937_64 random(14);
    std::uniform_int_distribution<std::int64_t> cents(-100'000'000'000, 100'000'000'000);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 20);
    std::vector<double> values{0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 0.005, 1e-7, 2e15, 123456789012.5};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<double>(cents(random)) / 100.0);
        values.push_back(static_cast<double>(cents(random)) / 1000.0 + 0.0005);
        values.push_back((i % 2 ? -1.0 : 1.0) * mantissa(random) * std::pow(10.0, exponent(random)));
    }
    for (const int places : {0, 1, 2, 4, 6, 9, 12, 17}) {
        for (const double value : values) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", places, value);
            ASSERT_EQ(c_format("%.*f", places, value), expected) << places << " " << value;
        }
    }
}

TEST(CFormat, AppendsToTheTextItReads) {
    // Appending in place may move the text under a view of it.
    std::string text = "Spring Wheat";
    text.shrink_to_fit();
    c_append(text, "|%s|%-14s|%.3s", text, std::string_view(text).substr(7), std::string_view(text));
    EXPECT_EQ(text, "Spring Wheat|Spring Wheat|Wheat         |Spr");
    std::string format = "%d-";
    format.reserve(64);
    c_append(format, format, 5);
    EXPECT_EQ(format, "%d-5-");
}

TEST(CFormat, IgnoresTheProcessLocale) {
    // A German desktop must not turn the point into a comma.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(c_format("%lf", 2.8), "2.800000");
    EXPECT_EQ(parse_double_prefix("2,5"), 2.0);
    EXPECT_EQ(parse_double_prefix("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberText, PrefixRulesOfTheCLibrary) {
    EXPECT_EQ(parse_double_prefix("  7.25xyz"), 7.25);
    EXPECT_EQ(parse_double_prefix("abc"), 0.0);
    EXPECT_EQ(parse_double_prefix(""), 0.0);
    EXPECT_EQ(parse_double_prefix("+3.5e1x"), 35.0);
    EXPECT_EQ(parse_double_prefix("-.5"), -0.5);
    EXPECT_EQ(parse_double_prefix("0x10"), 16.0);
    EXPECT_EQ(parse_double_prefix("1e"), 1.0);
    EXPECT_TRUE(std::isinf(parse_double_prefix("inf")));
    EXPECT_EQ(parse_finite_double_prefix("nan"), 0.0);
    EXPECT_EQ(parse_finite_double_prefix("-Infinity"), 0.0);
    EXPECT_EQ(parse_finite_double_prefix("1e999"), 0.0);
    EXPECT_EQ(parse_int_prefix(" 42abc"), 42);
    EXPECT_EQ(parse_int_prefix("3.9"), 3);
    EXPECT_EQ(parse_int_prefix("x"), 0);
    EXPECT_EQ(parse_int_prefix("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(parse_whole_int32(" 2000000000 "), 2000000000);
    EXPECT_EQ(parse_whole_int32("3000000000"), std::nullopt);
    EXPECT_EQ(parse_whole_int32("12a"), std::nullopt);
    EXPECT_EQ(parse_whole_int32(""), std::nullopt);
    EXPECT_EQ(parse_whole_int32("-17"), -17);
}

// Inputs where a parser of our own once disagreed with strtod: a malformed
// exponent after a hex mantissa, and magnitudes far out of range both ways.
TEST(NumberText, AgreesWithStrtodOutOfRange) {
    const char* const texts[] = {
        "0x1p+-2147483648849",
        "0x1p99999",
        "0x1p-99999",
        "0x1.fffffffffffff8p1023",
        "0x.00000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000001p0",
        "1e99999",
        "1e-99999",
        "2.5e-324",
        "1.7976931348623159e308",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000001",
        "-x",
        "0x",
        "0x.p1",
        "1e+-5"};
    for (const char* text : texts) {
        const double expected = std::strtod(text, nullptr);
        const double got = parse_double_prefix(text);
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << text;
        EXPECT_EQ(got, expected) << text;
    }
}

// A scenario value whose text goes on past its number draws a warning; the
// readers must stop exactly where the C library does.
TEST(NumberText, PrefixEndsWhereTheCLibraryStops) {
    const char* const texts[] = {
        "4,50",  "  7.25xyz", "abc", "",         "   ",   "+-3",      "4.5x",     "1,000",  "0,045",
        "-.5",   ".",         "1e",  "1e+",      "1e+5z", "0x",       "-0x",      "0x1p3q", "inf",
        "infin", "-infinity", "nan", "nan(x_1)", "nan(",  "nan(a b)", "1e99999x", "75.5"};
    for (const char* text : texts) {
        char* end = nullptr;
        std::strtod(text, &end);
        EXPECT_EQ(double_prefix_end(text), static_cast<std::size_t>(end - text)) << '"' << text << '"';
        std::strtol(text, &end, 10);
        EXPECT_EQ(int_prefix_end(text), static_cast<std::size_t>(end - text)) << '"' << text << '"';
    }
}

TEST(FieldText, GroupsThousandsAndReadsThemBack) {
    EXPECT_EQ(format_decimal_field(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(format_decimal_field(1234567.891, -1), "1,234,567.891000");
    EXPECT_EQ(format_decimal_field(123, 0), "123");
    EXPECT_EQ(format_decimal_field(1234, 0), "1,234");
    EXPECT_EQ(format_decimal_field(-1234.5, 1), "-1,234.5");
    EXPECT_EQ(format_decimal_field(-1234.5, 2), "-1,234.50");
    EXPECT_EQ(format_integer_field(12345, false), "12345");
    EXPECT_EQ(format_integer_field(12345, true), "12,345");
    EXPECT_EQ(format_long_field(-1000000), "-1,000,000");

    EXPECT_EQ(read_decimal_field("1,234.5"), 1234.5);
    EXPECT_EQ(read_decimal_field("1,250.5"), 1250.5);
    EXPECT_EQ(read_decimal_field(""), 0.0);
    EXPECT_EQ(read_decimal_field("abc"), 0.0);
    EXPECT_EQ(read_decimal_field("  7.25xyz"), 7.25);
    EXPECT_EQ(read_integer_field("3.9"), 3);
    EXPECT_EQ(read_integer_field("12,345"), 12345);
    EXPECT_EQ(read_long_field("63"), 63);
}

} // namespace
