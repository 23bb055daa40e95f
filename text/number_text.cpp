#include "text/number_text.h"

#include "text/c_format.h"

#include <algorithm>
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

std::string_view trim_blanks(std::string_view text) {
    text = skip_blanks(text);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Where the number at the start of a text ends, as strtod sees it: digits
// with at most one point and at least one digit, then an exponent only when
// it is complete ("1e" and "0x1p+-5" end before the e or p).
struct number_span {
    std::size_t length = 0;          // the whole number
    std::size_t mantissa_length = 0; // digits and point
};

std::optional<number_span> scan_number(std::string_view text, bool hex) {
    const auto is_mantissa_digit = [hex](char c) { return hex ? is_hex_digit(c) : is_digit(c); };
    std::size_t i = 0;
    bool any_digit = false;
    while (i < text.size() && is_mantissa_digit(text[i])) {
        ++i;
        any_digit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_mantissa_digit(text[i])) {
            ++i;
            any_digit = true;
        }
    }
    if (!any_digit)
        return std::nullopt;
    number_span span{i, i};
    if (i < text.size() && lower(text[i]) == (hex ? 'p' : 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j]))
                ++j;
            span.length = j;
        }
    }
    return span;
}

// Whether a number that is out of range is too large (rather than too small):
// the scale of its leading digit plus its exponent, saturated far beyond any
// double's range.
bool overflows(std::string_view number, const number_span& span, bool hex) {
    constexpr long long bound = 1'000'000'000'000LL;
    const std::string_view mantissa = number.substr(0, span.mantissa_length);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return false;
    // Digits of the leading one's place: positive before the point.
    long long scale =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    scale *= hex ? 4 : 1;
    long long exponent = 0;
    if (span.length > span.mantissa_length) {
        std::string_view e = number.substr(span.mantissa_length + 1, span.length - span.mantissa_length - 1);
        const bool minus = e.front() == '-';
        if (e.front() == '+' || e.front() == '-')
            e.remove_prefix(1);
        for (char c : e)
            exponent = std::min(bound, exponent * 10 + (c - '0'));
        if (minus)
            exponent = -exponent;
    }
    // A decimal place is worth more than a binary one, but only the sign of
    // the sum matters this far out of range.
    return scale + exponent > 0;
}

double convert(std::string_view number, const number_span& span, bool hex) {
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + span.length, value,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return overflows(number, span, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

} // namespace

namespace {

// The number at the start of a text and where it ends (leading blanks
// included); `end` is 0 when the text holds no number.
struct prefix_number {
    double value = 0.0;
    std::size_t end = 0;
};

// "inf", "infinity", "nan" and "nan(chars)" as strtod takes them.
std::size_t special_length(std::string_view text) {
    if (starts_with_word(text, "inf"))
        return starts_with_word(text, "infinity") ? 8 : 3;
    std::size_t length = 3;
    if (length < text.size() && text[length] == '(') {
        const std::size_t close = text.find(')', length);
        const auto in_parens = [&](char c) {
            return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_';
        };
        if (close != std::string_view::npos &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(length) + 1,
                        text.begin() + static_cast<std::ptrdiff_t>(close), in_parens))
            length = close + 1;
    }
    return length;
}

prefix_number read_double(std::string_view whole, bool hex_allowed) {
    std::string_view text = skip_blanks(whole);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t start = whole.size() - text.size();
    prefix_number number;
    if (starts_with_word(text, "inf")) {
        number.value = std::numeric_limits<double>::infinity();
        number.end = start + special_length(text);
    } else if (starts_with_word(text, "nan")) {
        number.value = std::numeric_limits<double>::quiet_NaN();
        number.end = start + special_length(text);
    } else {
        const bool hex = hex_allowed && text.size() >= 2 && text[0] == '0' && lower(text[1]) == 'x';
        const std::string_view digits = hex ? text.substr(2) : text;
        // "0x" without a hex digit after it reads as the 0 before the x.
        std::optional<number_span> span = scan_number(digits, hex);
        if (span) {
            number.value = convert(digits, *span, hex);
            number.end = start + (hex ? 2 : 0) + span->length;
        } else if (hex) {
            number.end = start + 1;
        } else {
            return {}; // no number at all: an unsigned 0, as the C library gives
        }
    }
    if (negative)
        number.value = -number.value;
    return number;
}

} // namespace

double parse_double_prefix(std::string_view text) {
    return read_double(text, true).value;
}

std::size_t double_prefix_end(std::string_view text) {
    return read_double(text, true).end;
}

double parse_decimal_prefix(std::string_view text) {
    return read_double(text, false).value;
}

std::size_t decimal_prefix_end(std::string_view text) {
    return read_double(text, false).end;
}

double parse_finite_decimal_prefix(std::string_view text) {
    const double value = parse_decimal_prefix(text);
    return std::isfinite(value) ? value : 0.0;
}

std::optional<double> parse_decimal_number(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty() || decimal_prefix_end(text) != text.size())
        return std::nullopt;
    const double value = parse_decimal_prefix(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::size_t int_prefix_end(std::string_view text) {
    std::size_t at = text.size() - skip_blanks(text).size();
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t digits = at;
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at == digits ? 0 : at;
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
    text = trim_blanks(text);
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

std::optional<std::uint64_t> parse_whole_uint64(std::string_view text) {
    text = trim_blanks(text);
    // A sign as a whole int32 takes it: "+7" is 7 and "-0" is 0.
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || negative))
        text.remove_prefix(1);
    if (text.empty() || !is_digit(text[0]))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || (negative && value != 0))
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
