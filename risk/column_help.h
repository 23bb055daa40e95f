#pragma once

#include <string_view>

// What each column of the Compare Coverage window means, in a farmer's words:
// a one-line tool tip and a longer What's This text, by the field's key
// (risk/comparison_fields.h, risk/what_if_fields.h). The decision view,
// Details and the what-if read it.
struct column_help {
    std::string_view key;
    std::string_view tip;
    std::string_view whats_this;
};

// The help of a column's field; null for a field no column shows.
const column_help* column_help_of(std::string_view key);
