#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// printf-style formatting that never depends on the process locale: "%lf" always
// writes a point. Supports the conversions the listings and stored values use:
// %d %i %ld %u %s %f %lf %g %lg %c %% with flags "-0+ ", width and precision.
// Output is byte-identical to the C library's printf in the "C" locale.
class c_format_argument {
public:
    template <typename T>
    requires std::is_integral_v<T> c_format_argument(T value) : value_(static_cast<std::int64_t>(value)) {}
    c_format_argument(double value) : value_(value) {}
    c_format_argument(float value) : value_(static_cast<double>(value)) {}
    c_format_argument(const char* value) : value_(std::string_view(value)) {}
    c_format_argument(std::string_view value) : value_(value) {}
    c_format_argument(const std::string& value) : value_(std::string_view(value)) {}

    std::int64_t as_integer() const;
    double as_double() const;
    std::string_view as_text() const;

private:
    std::variant<std::int64_t, double, std::string_view> value_;
};

std::string c_format_list(std::string_view format, std::initializer_list<c_format_argument> arguments);
// The same, appended to `out`.
void c_format_append(std::string& out, std::string_view format,
                     std::initializer_list<c_format_argument> arguments);

// "%.*lf" of one value, for the figures formatted on every page event; a
// negative precision is 6, as in printf.
void c_append_fixed(std::string& out, double value, int precision);

template <typename... Args> std::string c_format(std::string_view format, const Args&... args) {
    return c_format_list(format, {c_format_argument(args)...});
}

// Appends to a growing text, as the listings build theirs.
template <typename... Args> void c_append(std::string& text, std::string_view format, const Args&... args) {
    c_format_append(text, format, {c_format_argument(args)...});
}
