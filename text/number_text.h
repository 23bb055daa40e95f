#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Locale-independent number reading, by the C library's prefix rules: leading
// blanks are skipped, the longest prefix that forms a number is taken, and text
// with no such prefix reads as 0.

// strtod rules (decimal or hexadecimal, "inf", "nan"); may return inf or nan.
double parse_double_prefix(std::string_view text);

// As parse_double_prefix, but a non-finite result counts as 0.
double parse_finite_double_prefix(std::string_view text);

// atoi rules: optional sign and decimal digits; saturates at the 32-bit bounds.
int parse_int_prefix(std::string_view text);

// Where the number the prefix readers take ends in the text, leading blanks
// included; 0 when the text holds none. What follows is not read.
std::size_t double_prefix_end(std::string_view text);
std::size_t int_prefix_end(std::string_view text);

// As the readers above, decimal only: "0x10" is read as the 0 before the x.
// Scenario numbers are decimal.
double parse_decimal_prefix(std::string_view text);
double parse_finite_decimal_prefix(std::string_view text);
std::size_t decimal_prefix_end(std::string_view text);

// The one rule for a number read whole (a number the user types for the
// payment model or an option of the tool): blanks around it trimmed, an
// optional sign, decimal digits with an optional point and exponent, finite;
// no hexadecimal, "inf" or "nan", and nothing after it.
std::optional<double> parse_decimal_number(std::string_view text);

// The whole text, blanks trimmed, is a whole decimal number within 32 bits,
// with an optional sign.
std::optional<int> parse_whole_int32(std::string_view text);
// The same within 64 bits unsigned ("-0" is 0).
std::optional<std::uint64_t> parse_whole_uint64(std::string_view text);

// "%lf": six decimals with a point, whatever the locale says.
std::string format_lf(double value);

// The shortest text that reads back as exactly this value ("0.0425").
std::string format_exact(double value);
