#include "model/quote_details.h"

#include "text/c_format.h"

#include <algorithm>

namespace {

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Where the text's `count`th character starts (its size when it has fewer):
// a character is a byte and the continuation bytes after it, three at most.
std::size_t character_start(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
        const std::size_t end = std::min(text.size(), at + 4);
        for (++at; at < end && is_continuation(text[at]); ++at) {
        }
    }
    return at;
}

} // namespace

std::vector<std::string> fit_quote_details(quote_details& details) {
    std::vector<std::string> cut;
    for (const quote_detail_field& field : quote_detail_fields) {
        std::string& text = details.*field.member;
        const std::size_t end = character_start(text, field.max_length);
        if (end == text.size())
            continue;
        text.resize(end);
        cut.push_back(
            c_format("[Quote] %s is longer than a line of the quote holds; its first %d characters are kept",
                     field.key, static_cast<int>(field.max_length)));
    }
    return cut;
}
