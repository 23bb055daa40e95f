#pragma once

#include <string>
#include <string_view>

// Text of the numeric fields on the form and pages: numbers are shown with
// thousands separators and read back with them removed. Unreadable text reads
// as 0. Independent of the user's locale (always "," and ".").

// Groups the integer part of a formatted number: "-1234.50" -> "-1,234.50".
// Returns the final position of the decimal point (the length when none).
std::size_t insert_thousands_separators(std::string& text);
void strip_thousands_separators(std::string& text);

// "%lf" for places -1, else "%.*lf", then grouped.
std::string format_decimal_field(double value, int places);
std::string format_integer_field(int value, bool group_digits);
std::string format_long_field(int value); // always grouped

// Separators removed, then the C scan rules: leading blanks skipped, the
// longest fitting prefix taken, 0 when none fits ("  7.25xyz" -> 7.25,
// "3.9" -> 3 as an integer). Non-finite text ("inf", "nan") reads as 0.
double read_decimal_field(std::string_view text);
int read_integer_field(std::string_view text);
int read_long_field(std::string_view text);
