#include "ui/controls/typed_number.h"

#include "text/number_text.h"
#include "text/trim.h"

#include <cmath>
#include <cstddef>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The integer part with its grouping commas checked and removed; empty
// optional when a comma does not group three digits.
std::optional<std::string> ungrouped(std::string_view digits) {
    if (digits.find(',') == std::string_view::npos)
        return std::string(digits);
    std::string plain;
    std::size_t group = 0; // digits since the last comma
    bool first_group = true;
    for (char c : digits) {
        if (c == ',') {
            if (group == 0 || group > 3 || (!first_group && group != 3))
                return std::nullopt;
            first_group = false;
            group = 0;
            continue;
        }
        plain += c;
        ++group;
    }
    if (group != 3)
        return std::nullopt;
    return plain;
}

std::string format_limit(double value) {
    return exact_number_text(value);
}

} // namespace

typed_number read_typed_number(std::string_view text) {
    const std::string_view number = trim_spaces_and_tabs(text);
    if (number.empty())
        return {std::nullopt, "Type a number."};
    const std::string not_a_number = quoted(number) + " is not a number.";

    std::size_t at = 0;
    std::string plain;
    if (number[at] == '-' || number[at] == '+') {
        if (number[at] == '-')
            plain += '-';
        ++at;
    }
    const std::size_t integer_start = at;
    while (at < number.size() && (is_digit(number[at]) || number[at] == ','))
        ++at;
    const std::string_view integer_part = number.substr(integer_start, at - integer_start);
    std::string_view fraction_part;
    if (at < number.size() && number[at] == '.') {
        const std::size_t fraction_start = ++at;
        while (at < number.size() && is_digit(number[at]))
            ++at;
        fraction_part = number.substr(fraction_start, at - fraction_start);
    }
    if (at != number.size() ||
        (integer_part.find_first_of("0123456789") == std::string_view::npos && fraction_part.empty()))
        return {std::nullopt, not_a_number};
    const std::optional<std::string> integer_digits = ungrouped(integer_part);
    if (!integer_digits)
        return {std::nullopt,
                quoted(number) + " is not a number: a comma may only group thousands, as in 1,234.5."};

    plain += integer_digits->empty() ? "0" : *integer_digits;
    if (!fraction_part.empty())
        plain += "." + std::string(fraction_part);
    // Checked to be plain decimal digits, so the prefix reader takes it whole.
    const double value = parse_double_prefix(plain);
    if (!std::isfinite(value))
        return {std::nullopt, quoted(number) + " is too large."};
    return {value, {}};
}

std::string check_limits(double value, const field_limits& limits) {
    const bool within = limits.kind ? input_value_problem(*limits.kind, value).empty()
                                    : value >= limits.minimum && value <= limits.maximum;
    if (within)
        return {};
    const std::string what = limits.what;
    const bool has_floor = limits.minimum > -1e307;
    const bool has_ceiling = limits.maximum < 1e307;
    if (has_floor && has_ceiling && limits.minimum != 0.0)
        return what + " must be from " + format_limit(limits.minimum) + " to " +
               format_limit(limits.maximum) + ".";
    if (value < limits.minimum)
        return limits.minimum == 0.0 ? what + " cannot be negative."
                                     : what + " cannot be below " + format_limit(limits.minimum) + ".";
    return what + " cannot be above " + format_limit(limits.maximum) + ".";
}

std::string exact_number_text(double value) {
    return format_exact(value);
}
