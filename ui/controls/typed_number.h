#pragma once

#include "model/policy_input_check.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Reads what a user typed into a number field. The whole text must be one
// number: an optional sign, digits with an optional fraction after a point,
// and commas only where they group the integer part by three ("1,234.5").
// Anything else ("abc", "3,25", "1.2.3", "12abc", an empty field) is refused
// with a short reason, so a field never takes a value the user did not mean.
// Independent of the user's locale.
struct typed_number {
    std::optional<double> value;
    std::string problem; // set when value is empty
};

typed_number read_typed_number(std::string_view text);

// The range a field's value may take; a value outside it is refused with
// `what` named in the reason ("Acres cannot be negative."). A field that
// holds a policy input has the input's kind and refuses exactly what rating
// would refuse.
struct field_limits {
    const char* what = "The value";
    double minimum = -std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::max();
    std::optional<input_kind> kind;
};

constexpr field_limits input_limits(const char* what, input_kind kind) {
    const input_range range = range_of(kind);
    return {what, range.minimum, range.maximum, kind};
}

// Empty when the value is within the limits, else the reason.
std::string check_limits(double value, const field_limits& limits);

// The shortest text that reads back as exactly this double ("0.0425").
std::string exact_number_text(double value);
