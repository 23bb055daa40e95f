#include "model/yield_history.h"

#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Plain decimal digits with at most one point: no sign, exponent or hex, so a
// typo is never read as some other yield.
bool plain_decimal(std::string_view text) {
    if (text.empty() || text == ".")
        return false;
    bool point = false;
    for (const char ch : text) {
        if (ch == '.' && !point)
            point = true;
        else if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}

} // namespace

std::optional<yield_history> parse_yield_history(std::string_view text, std::string& problem) {
    yield_history history;
    for (const std::string_view word : words_of(text)) {
        const std::size_t colon = word.find(':');
        const std::string_view year_text = word.substr(0, colon);
        const std::string_view yield_text =
            colon == std::string_view::npos ? std::string_view() : word.substr(colon + 1);
        const std::optional<int> year = year_text.find_first_not_of("0123456789") == std::string_view::npos
                                            ? parse_whole_int32(year_text)
                                            : std::nullopt;
        if (!year || !plain_decimal(yield_text) || yield_text.size() > 12) {
            problem = c_format("\"%s\" is not a year and its yield, as in \"2019:182.5\"", std::string(word));
            return std::nullopt;
        }
        if (*year < min_history_year || *year > max_history_year) {
            problem = c_format("the year %d is not from %d to %d", *year, min_history_year, max_history_year);
            return std::nullopt;
        }
        history.push_back({*year, parse_double_prefix(yield_text)});
    }
    std::sort(history.begin(), history.end(),
              [](const yield_year& a, const yield_year& b) { return a.year < b.year; });
    for (std::size_t k = 1; k < history.size(); ++k)
        if (history[k].year == history[k - 1].year) {
            problem = c_format("the year %d is given twice", history[k].year);
            return std::nullopt;
        }
    if (history.size() > max_history_years) {
        problem = c_format("%d years are more than the %d a history may hold",
                           static_cast<int>(history.size()), static_cast<int>(max_history_years));
        return std::nullopt;
    }
    return history;
}

std::string yield_history_text(const yield_history& history) {
    std::string text;
    for (const yield_year& y : history) {
        if (!text.empty())
            text += ' ';
        text += c_format("%d:", y.year) + format_exact(y.yield);
    }
    return text;
}
