#pragma once

#include <string_view>

// The text without the spaces and tabs around it: the blanks a person types
// around a value, and the ones an INI line may have around its name and value.
constexpr std::string_view trim_spaces_and_tabs(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}
