#pragma once

#include <string>

// The text with its first letter upper case, for a clause that starts a
// sentence ("at $4.62, ..." -> "At $4.62, ..."). ASCII letters only.
inline std::string capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}
