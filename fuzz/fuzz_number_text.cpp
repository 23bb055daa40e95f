// Number text against the C library: the prefix readers agree with strtod
// and strtol, the formatters with snprintf, and a value formatted exactly
// reads back as itself.
#include "fuzz/fuzz_check.h"
#include "text/c_format.h"
#include "text/field_text.h"
#include "text/number_text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void check_reading(const std::string& text) {
    const double expected = std::strtod(text.c_str(), nullptr);
    const double got = parse_double_prefix(text);
    FUZZ_CHECK(same(got, expected), "'%s': %a, strtod %a", text.c_str(), got, expected);

    errno = 0;
    const long wide = std::strtol(text.c_str(), nullptr, 10);
    const int clamped = wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : static_cast<int>(wide);
    FUZZ_CHECK(parse_int_prefix(text) == clamped, "'%s'", text.c_str());
}

void check_formatting(double value) {
    char expected[512];
    std::snprintf(expected, sizeof expected, "%lf", value);
    FUZZ_CHECK(format_lf(value) == expected, "%a", value);
    std::snprintf(expected, sizeof expected, "%.2f", value);
    FUZZ_CHECK(c_format("%.2f", value) == expected, "%a", value);
    if (!std::isfinite(value))
        return;
    // Formats that keep every bit read back exactly.
    FUZZ_CHECK(same(parse_double_prefix(c_format("%.17g", value)), value), "%a", value);
    char hex[64];
    std::snprintf(hex, sizeof hex, "%a", value);
    FUZZ_CHECK(same(parse_double_prefix(hex), value), "%a", value);
    // A field shows the rounded figure and reads back what it shows.
    const std::string field = format_decimal_field(value, 2);
    std::string plain = field;
    strip_thousands_separators(plain);
    FUZZ_CHECK(same(read_decimal_field(field), std::strtod(plain.c_str(), nullptr)), "%s", field.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check_reading(text.substr(0, text.find('\0')));
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        check_formatting(value);
    }
    return 0;
}
