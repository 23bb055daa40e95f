/*
 * Formats printf-style text with no dependence on the locale. c_format_append walks the format,
 * copying each literal run in one piece and parsing each conversion's flags, width, precision and
 * length letters into a conversion_spec. It then takes the next argument and dispatches it to the
 * integer, floating, string or char writer. Plain conversions append straight to out, and the
 * others are built as a string and passed through pad. Arguments are read through as_integer,
 * as_double or as_text, so a mismatched type reads as a converted number, 0 or empty text, and an
 * absent argument reads as 0.
 */
#include "text/c_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <system_error>

std::int64_t c_format_argument::as_integer() const {
    if (const auto* i = std::get_if<std::int64_t>(&value_))
        return *i;
    // The cast truncates toward zero, so 2.9 reads as 2 and -2.9 as -2.
    if (const auto* d = std::get_if<double>(&value_))
        return static_cast<std::int64_t>(*d);
    return 0;
}

double c_format_argument::as_double() const {
    if (const auto* d = std::get_if<double>(&value_))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*i);
    return 0.0;
}

std::string_view c_format_argument::as_text() const {
    if (const auto* s = std::get_if<std::string_view>(&value_))
        return *s;
    return {};
}

namespace {

// A precision of -1 means none was written. type stays 0 until the conversion letter is read.
struct conversion_spec {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    int width = 0;
    int precision = -1;
    char type = 0;
};

// A double x lies within ulp(x) / 2 <= |x| / 2^53 of its shortest decimal
// form. While that is under half a unit of the N-th place, a shortest form
// with at most N places is the nearest N-place number, which is what "%.Nf"
// writes, padded with zeros; and the shortest form is the cheaper to find.
bool append_short_fixed(std::string& out, double value, const conversion_spec& conv) {
    // Example with precision 2: 1234.5 gives unit 100 and 123450, which is under 2^51. The
    // shortest form is "1234.5", with 1 place, so "0" is added to give "1234.50". 0.125 has the
    // shortest form "0.125", whose 3 places exceed 2, so it falls back to the rounding path.
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    constexpr int exact_powers = 22; // 10^22 is the largest exact power of ten
    if (precision > exact_powers)
        return false;
    double unit = 1.0; // 10^precision
    for (int i = 0; i < precision; ++i)
        unit *= 10.0;
    if (!(std::fabs(value) * unit < 0x1p51)) // a factor of 2 to spare
        return false;
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{})
        return false;
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = text.find('.');
    const int places = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    if (places > precision)
        return false;
    out.append(text);
    if (precision > places) {
        // A whole shortest form such as "3" at precision 2 gets a point as well as its zeros:
        // "3.00".
        if (point == std::string_view::npos)
            out += '.';
        out.append(static_cast<std::size_t>(precision - places), '0');
    }
    return true;
}

// Appends the number as the conversion writes it before any padding.
void append_floating(std::string& out, double value, const conversion_spec& conv) {
    if (std::isnan(value)) {
        // The sign of a NaN is kept, as signbit reports it.
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    // The fallback writers use this buffer. When to_chars reports an error, nothing is appended.
    char buffer[512];
    if ((conv.type == 'f' || conv.type == 'F') && append_short_fixed(out, value, conv))
        return;
    std::to_chars_result result{};
    if (conv.type == 'g' || conv.type == 'G') {
        // As in printf, %g treats precision 0 as 1.
        int precision = conv.precision < 0 ? 6 : (conv.precision == 0 ? 1 : conv.precision);
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    } else {
        int precision = conv.precision < 0 ? 6 : conv.precision;
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    }
    if (result.ec == std::errc{})
        out.append(buffer, result.ptr);
}

std::string format_floating(double value, const conversion_spec& conv) {
    std::string text;
    append_floating(text, value, conv);
    return text;
}

// Padding, a plus or a space sign changes what the body alone would give.
bool is_plain(const conversion_spec& conv) {
    return conv.width == 0 && !conv.plus && !conv.space;
}

std::string pad(std::string body, const conversion_spec& conv, bool numeric) {
    // Sign flags apply only to numeric bodies without a '-'. '+' wins over a space.
    if (numeric && !body.empty() && body[0] != '-') {
        if (conv.plus)
            body.insert(body.begin(), '+');
        else if (conv.space)
            body.insert(body.begin(), ' ');
    }
    if (static_cast<int>(body.size()) >= conv.width)
        return body;
    const std::size_t fill = static_cast<std::size_t>(conv.width) - body.size();
    if (conv.left)
        return body + std::string(fill, ' ');
    // Bodies holding "nan" or "inf" are padded with spaces even under the 0 flag.
    const bool finite_number = numeric && body.find_first_of("ni") == std::string::npos;
    if (conv.zero && finite_number) {
        const std::size_t sign =
            (!body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ')) ? 1 : 0;
        // Zeros go after any sign. "%08.2f" of -3.5 gives "-3.50" with 3 to fill, which becomes
        // "-0003.50".
        body.insert(sign, fill, '0');
        return body;
    }
    return std::string(fill, ' ') + body;
}

std::string format_integer(std::int64_t value, const conversion_spec& conv) {
    std::string digits;
    // %u prints a negative value as its 64-bit two's-complement pattern.
    if (conv.type == 'u')
        digits = std::to_string(static_cast<std::uint64_t>(value));
    else
        digits = std::to_string(value);
    if (conv.precision >= 0) {
        const std::size_t sign = value < 0 && conv.type != 'u' ? 1 : 0;
        const std::size_t count = digits.size() - sign;
        if (static_cast<int>(count) < conv.precision)
            digits.insert(sign, static_cast<std::size_t>(conv.precision) - count, '0');
        conversion_spec no_zero = conv;
        // As in printf, a precision makes the 0 flag ignored.
        no_zero.zero = false;
        return pad(digits, no_zero, true);
    }
    return pad(digits, conv, true);
}

void append_integer(std::string& out, std::int64_t value, bool as_unsigned) {
    // 24 bytes hold the 20 digits of any 64-bit value plus a sign.
    char buffer[24];
    const std::to_chars_result result =
        as_unsigned ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value))
                    : std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

std::string c_format_list(std::string_view format, std::initializer_list<c_format_argument> arguments) {
    // Room for a typical number per conversion: a short text such as a
    // stored setting's "%d" or "%lf" then stays in the string's own room
    // (reserving 16 a conversion allocated for every one of them).
    std::string out;
    // Example: "%d" with one argument reserves 2 + 8 = 10 bytes.
    out.reserve(format.size() + 8 * arguments.size());
    c_format_append(out, format, arguments);
    return out;
}

namespace {

// True when `text` lies in the room of `out`, which appending may move.
bool inside(std::string_view text, const std::string& out) {
    // std::less gives a total order even for pointers into unrelated arrays, where the built-in <
    // does not. Capacity is used because a reallocation would move the whole room.
    const std::less<const char*> before;
    return !text.empty() && !before(text.data(), out.data()) &&
           before(text.data(), out.data() + out.capacity());
}

} // namespace

void c_append_fixed(std::string& out, double value, int precision) {
    conversion_spec conv;
    conv.type = 'f';
    // Every negative precision becomes -1, which append_floating writes as 6 places.
    conv.precision = precision < 0 ? -1 : precision;
    append_floating(out, value, conv);
}

void c_format_append(std::string& out, std::string_view format,
                     std::initializer_list<c_format_argument> arguments) {
    bool reads_out = inside(format, out);
    for (const c_format_argument& argument : arguments)
        reads_out = reads_out || inside(argument.as_text(), out);
    // Formatting into a fresh string first and appending once keeps a format or text argument that
    // points into out from being read after out has moved.
    if (reads_out) {
        out += c_format_list(format, arguments);
        return;
    }
    const c_format_argument* next = arguments.begin();
    const c_format_argument* const end = arguments.end();
    // Conversions beyond the argument list read this shared zero, and as_text gives it as empty.
    static const c_format_argument missing(std::int64_t{0});
    auto take = [&]() -> const c_format_argument& { return next != end ? *next++ : missing; };

    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch != '%') {
            const std::size_t next_conversion = std::min(format.find('%', i), format.size());
            out.append(format.substr(i, next_conversion - i));
            // One before the next '%', because the loop's ++i lands on it.
            i = next_conversion - 1;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        conversion_spec conv;
        std::size_t j = i + 1;
        // Flags may come in any order and may repeat.
        for (; j < format.size(); ++j) {
            const char f = format[j];
            if (f == '-')
                conv.left = true;
            else if (f == '0')
                conv.zero = true;
            else if (f == '+')
                conv.plus = true;
            else if (f == ' ')
                conv.space = true;
            else
                break;
        }
        if (j < format.size() && format[j] == '*') {
            const auto width = take().as_integer();
            // As in printf, a negative '*' width left-justifies: "%*d" of -5 and 42 gives "42   ".
            conv.left = conv.left || width < 0;
            conv.width = static_cast<int>(width < 0 ? -width : width);
            ++j;
        }
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            conv.width = conv.width * 10 + (format[j++] - '0');
        if (j < format.size() && format[j] == '.') {
            conv.precision = 0;
            ++j;
            if (j < format.size() && format[j] == '*') {
                const auto precision = take().as_integer();
                // A negative '*' precision counts as none.
                conv.precision = precision < 0 ? -1 : static_cast<int>(precision);
                ++j;
            }
            while (j < format.size() && format[j] >= '0' && format[j] <= '9')
                conv.precision = conv.precision * 10 + (format[j++] - '0');
        }
        // Length letters are skipped, since every integer is held as 64 bits.
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h' || format[j] == 'L'))
            ++j;
        if (j >= format.size()) {
            // A conversion cut off by the end of the format is copied as written, and the loop
            // ends.
            out.append(format.substr(i));
            break;
        }
        conv.type = format[j];
        switch (conv.type) {
        case 'd':
        case 'i':
        case 'u':
            // Plain %d with no precision goes to to_chars directly, with no temporary string.
            if (is_plain(conv) && conv.precision < 0)
                append_integer(out, take().as_integer(), conv.type == 'u');
            else
                out += format_integer(take().as_integer(), conv);
            break;
        case 'f':
        case 'F':
        case 'g':
        case 'G':
            if (is_plain(conv))
                append_floating(out, take().as_double(), conv);
            else
                out += pad(format_floating(take().as_double(), conv), conv, true);
            break;
        case 's': {
            std::string_view text = take().as_text();
            // Precision cuts %s text to that many bytes.
            if (conv.precision >= 0 && text.size() > static_cast<std::size_t>(conv.precision))
                text = text.substr(0, static_cast<std::size_t>(conv.precision));
            if (is_plain(conv))
                out.append(text);
            else
                out += pad(std::string(text), conv, false);
            break;
        }
        case 'c':
            out += pad(std::string(1, static_cast<char>(take().as_integer())), conv, false);
            break;
        default:
            // An unknown conversion, such as "%5q", is copied as written and takes no argument.
            out.append(format.substr(i, j - i + 1));
            break;
        }
        // The loop's ++i then steps past the conversion letter.
        i = j;
    }
}
