#include "text/number_text.h"

#include "text/c_format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool starts_with_word(std::string_view text, std::string_view word) {
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[i]) != word[i])
            return false;
    return true;
}

std::string_view skip_blanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    return text.substr(i);
}

} // namespace

double parse_double_prefix(std::string_view text) {
    text = skip_blanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double value = 0.0;
    if (starts_with_word(text, "inf")) {
        value = std::numeric_limits<double>::infinity();
    } else if (starts_with_word(text, "nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (text.size() >= 2 && text[0] == '0' && lower(text[1]) == 'x' &&
               ((text.size() > 2 && is_hex_digit(text[2])) ||
                (text.size() > 3 && text[2] == '.' && is_hex_digit(text[3])))) {
        const std::string_view digits = text.substr(2);
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
    } else {
        // from_chars takes the longest valid prefix; an out-of-range magnitude
        // saturates as strtod does.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            // Decide between overflow and underflow from the exponent's sign.
            std::string_view number(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
            const auto e = number.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
    }
    return negative ? -value : value;
}

double parse_finite_double_prefix(std::string_view text) {
    const double value = parse_double_prefix(text);
    return std::isfinite(value) ? value : 0.0;
}

int parse_int_prefix(std::string_view text) {
    text = skip_blanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    for (char c : text) {
        if (!is_digit(c))
            break;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::optional<int> parse_whole_int32(std::string_view text) {
    text = skip_blanks(text);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string format_lf(double value) {
    return c_format("%lf", value);
}

std::string format_exact(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : format_lf(value);
}
