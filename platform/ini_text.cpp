#include "platform/ini_text.h"

#include "text/trim.h"

namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";
constexpr char hex_digits[] = "0123456789abcdef";

bool is_hex_digit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int hex_value(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    return (ch | 0x20) - 'a' + 10;
}

// "\x1b": the digits as few as the value needs, as QSettings writes them.
void append_hex_escape(std::string& out, unsigned char ch) {
    out += "\\x";
    if (ch >= 0x10)
        out += hex_digits[ch >> 4];
    out += hex_digits[ch & 0xf];
}

// A key or group name as QSettings reads it: "%XX" is the byte it names
// (the names this program reads are ASCII).
std::string unescaped_name(std::string_view name) {
    std::string out;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '%' && at + 2 < name.size() && is_hex_digit(name[at + 1]) &&
            is_hex_digit(name[at + 2])) {
            out += static_cast<char>(hex_value(name[at + 1]) * 16 + hex_value(name[at + 2]));
            at += 2;
        } else {
            out += name[at];
        }
    }
    return out;
}

} // namespace

std::string qsettings_ini_form(std::string_view value) {
    std::string out;
    if (!value.empty() && value.front() == '@')
        out += '@';
    bool needs_quotes = false;
    // After a "\x" escape a hex digit is escaped too, or it would read as part of it.
    bool escape_next_if_hex = false;
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == ';' || ch == ',' || ch == '=')
            needs_quotes = true;
        if (escape_next_if_hex && is_hex_digit(ch)) {
            append_hex_escape(out, byte);
            continue;
        }
        escape_next_if_hex = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escape_next_if_hex = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (byte < 0x20) {
                append_hex_escape(out, byte);
                escape_next_if_hex = true;
            } else {
                out += ch;
            }
        }
    }
    if (needs_quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

std::map<std::string, std::string> ini_group_lines(std::string_view file_text, std::string_view group) {
    std::map<std::string, std::string> lines;
    std::string_view text = file_text;
    if (text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark)
        text.remove_prefix(utf8_byte_order_mark.size());
    bool in_group = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trim_spaces_and_tabs(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            in_group = close != std::string_view::npos &&
                       unescaped_name(trim_spaces_and_tabs(line.substr(1, close - 1))) == group;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_group || equals == std::string_view::npos)
            continue;
        lines[unescaped_name(trim_spaces_and_tabs(line.substr(0, equals)))] =
            std::string(trim_spaces_and_tabs(line.substr(equals + 1)));
    }
    return lines;
}
