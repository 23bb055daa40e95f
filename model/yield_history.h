#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A farm's actual yields by year, as the APH database keeps them. In a
// scenario file it is one line of "year:yield" pairs apart by blanks
// ("2017:182 2018:190.5"): no comma or semicolon, which the file format
// would take as list separators.
struct yield_year {
    int year = 0;
    double yield = 0.0;

    bool operator==(const yield_year&) const = default;
};
using yield_history = std::vector<yield_year>;

inline constexpr int min_history_year = 1900;
inline constexpr int max_history_year = 2200;
inline constexpr std::size_t max_history_years = 60;

// The history in the text, in year order; nullopt with the reason in
// `problem` when a pair is not "year:yield" with a whole year from
// min_history_year to max_history_year and a yield of 0 or more, a year
// repeats, or there are more than max_history_years. Blank text is no history.
std::optional<yield_history> parse_yield_history(std::string_view text, std::string& problem);

// The text parse_yield_history reads back as the same history.
std::string yield_history_text(const yield_history& history);
