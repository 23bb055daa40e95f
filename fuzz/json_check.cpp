#include "fuzz/json_check.h"

#include <cstddef>

namespace {

// A recursive-descent reader of RFC 8259 JSON that only says yes or no.
class json_reader {
public:
    explicit json_reader(std::string_view text) : text_(text) {}

    std::string check() {
        skip_blanks();
        if (!value(0))
            return fault_;
        skip_blanks();
        if (at_ != text_.size())
            fail("text after the value");
        return fault_;
    }

private:
    static constexpr int max_depth = 64;

    bool value(int depth) {
        if (depth > max_depth)
            return fail("nested too deep");
        skip_blanks();
        if (at_ == text_.size())
            return fail("a value is missing");
        switch (text_[at_]) {
        case '{':
            return object(depth);
        case '[':
            return array(depth);
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    bool object(int depth) {
        ++at_;
        skip_blanks();
        if (take('}'))
            return true;
        for (;;) {
            skip_blanks();
            if (at_ == text_.size() || text_[at_] != '"')
                return fail("a member name is not a string");
            if (!string())
                return false;
            skip_blanks();
            if (!take(':'))
                return fail("':' is missing");
            if (!value(depth + 1))
                return false;
            skip_blanks();
            if (take('}'))
                return true;
            if (!take(','))
                return fail("',' or '}' is missing");
        }
    }

    bool array(int depth) {
        ++at_;
        skip_blanks();
        if (take(']'))
            return true;
        for (;;) {
            if (!value(depth + 1))
                return false;
            skip_blanks();
            if (take(']'))
                return true;
            if (!take(','))
                return fail("',' or ']' is missing");
        }
    }

    bool string() {
        ++at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return fail("a control character inside a string");
            if (c >= 0x80 && !utf8_rest(c))
                return fail("a string that is not UTF-8");
            if (c != '\\')
                continue;
            if (at_ == text_.size())
                break;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                for (int i = 0; i < 4; ++i)
                    if (at_ == text_.size() || !is_hex(text_[at_++]))
                        return fail("a bad \\u escape");
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                return fail("a bad escape");
            }
        }
        return fail("a string is not closed");
    }

    // The continuation bytes after a lead byte `c`, just read; RFC 8259 text
    // is UTF-8, without overlong forms, surrogates or code points past U+10FFFF.
    bool utf8_rest(unsigned char c) {
        int more = 0;
        unsigned first_low = 0x80;
        unsigned first_high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            first_low = c == 0xe0 ? 0xa0 : 0x80;
            first_high = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            first_low = c == 0xf0 ? 0x90 : 0x80;
            first_high = c == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        for (int k = 0; k < more; ++k, ++at_) {
            if (at_ == text_.size())
                return false;
            const auto next = static_cast<unsigned char>(text_[at_]);
            if (next < (k == 0 ? first_low : 0x80) || next > (k == 0 ? first_high : 0xbf))
                return false;
        }
        return true;
    }

    bool number() {
        const std::size_t start = at_;
        take('-');
        if (take('0')) {
        } else if (!digits()) {
            return fail("not a value");
        }
        if (take('.') && !digits())
            return fail("no digits after the point");
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (!take('+'))
                take('-');
            if (!digits())
                return fail("no exponent digits");
        }
        return at_ > start;
    }

    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w)
            return fail("not a value");
        at_ += w.size();
        return true;
    }

    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void skip_blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    static bool is_hex(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // Notes the first fault; false, for the reader to return.
    bool fail(const char* why) {
        if (fault_.empty())
            fault_ = "at byte " + std::to_string(at_) + ": " + why;
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string fault_;
};

} // namespace

std::string json_fault(std::string_view text) {
    return json_reader(text).check();
}
