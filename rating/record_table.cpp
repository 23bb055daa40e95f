/*
 * Writes a record_table as tab-separated text, CSV or JSON, checking each row against the header's
 * width first. Each cell is rendered by its kind: text is cleaned or quoted for the format,
 * numbers print at their own places, and booleans and empty values take each format's spelling.
 * JSON strings are escaped, and any byte that is not well-formed UTF-8 becomes U+FFFD. The JSON
 * writer emits the records, then any named extra texts, then the notices; the overload with extra
 * tables inserts them just before the notices.
 */
#include "rating/record_table.h"

#include "text/c_format.h"
#include "text/field_text.h"

#include <algorithm>
#include <stdexcept>

namespace {

void append_plain_number(std::string& out, const table_value& value) {
    // A zero never prints as "-0".
    c_append_fixed(out, value.number == 0.0 ? 0.0 : value.number, value.places);
}

std::string plain_number(const table_value& value) {
    std::string out;
    append_plain_number(out, value);
    return out;
}

// Bytes 0 to 31 and DEL count as control. Bytes of 128 and up do not, so UTF-8 text passes
// through.
bool is_control(unsigned char ch) {
    return ch < 0x20 || ch == 0x7f;
}

// Quoted when a separator, quote or line break would split it, and when it
// holds any other control character, which a reader may take for one.
std::string csv_quoted(const std::string& text) {
    // A field stays bare only with no comma, quote or control byte. Inside the quotes each quote
    // is doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"") == std::string::npos && std::none_of(text.begin(), text.end(), [](char ch) {
            return is_control(static_cast<unsigned char>(ch));
        }))
        return text;
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

// Tabs and line breaks would break the row apart.
std::string tsv_clean(std::string text) {
    // Each tab or line break becomes one space, so the length is unchanged; other control bytes
    // are left as they are.
    for (char& ch : text)
        if (ch == '\t' || ch == '\n' || ch == '\r')
            ch = ' ';
    return text;
}

// Separators go only between cells, and every line, even that of an empty row, ends with a single
// LF.
template <typename Cell> std::string line_of(const std::vector<table_value>& row, char separator, Cell cell) {
    std::string out;
    for (std::size_t f = 0; f < row.size(); ++f) {
        if (f)
            out += separator;
        out += cell(row[f]);
    }
    out += '\n';
    return out;
}

std::string header_line(const std::vector<std::string>& fields, char separator) {
    std::string out;
    for (std::size_t f = 0; f < fields.size(); ++f)
        out += (f ? std::string(1, separator) : std::string()) + fields[f];
    out += '\n';
    return out;
}

// A false flag prints as an empty cell, the same as a none value. Numbers go through
// format_decimal_field, not the plain form that CSV and JSON use.
std::string tab_separated_cell(const table_value& value) {
    switch (value.type) {
    case table_value::kind::text:
        return tsv_clean(value.text);
    case table_value::kind::number:
        return format_decimal_field(value.number, value.places);
    case table_value::kind::boolean:
        return value.flag ? "yes" : "";
    case table_value::kind::none:
        break;
    }
    return {};
}

// CSV spells booleans true and false and leaves a none value empty.
std::string csv_cell(const table_value& value) {
    switch (value.type) {
    case table_value::kind::text:
        return csv_quoted(value.text);
    case table_value::kind::number:
        return plain_number(value);
    case table_value::kind::boolean:
        return value.flag ? "true" : "false";
    case table_value::kind::none:
        break;
    }
    return {};
}

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), or 0 when
// the bytes there are not one: a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate or a code point above U+10FFFF.
std::size_t utf8_sequence_length(const std::string& text, std::size_t at) {
    // byte reads relative to at. Bytes past the lead are read only after the length is checked
    // against the text's size, because || stops at the size test.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80; // the bounds of the second byte
    unsigned char high = 0xbf;
    // Leads 0x80 to 0xc1 and 0xf5 to 0xff fall through to 0: they are continuation bytes, leads of
    // overlong two-byte forms, or leads above U+10FFFF. The narrowed second-byte bounds reject
    // overlong forms after e0 and f0, surrogates after ed, and values past U+10FFFF after f4.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // E.g. e2 82 ac: lead e2 gives length 3 with second-byte bounds 80 to bf, and 82 and ac both
    // fall in range, so the result is 3.
    if (at + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xbf)
            return 0;
    return length;
}

// JSON text is UTF-8 with every control character (DEL too) escaped; a byte that is
// not UTF-8 (a file name in another encoding) becomes U+FFFD, as a JSON
// reader may refuse the document otherwise.
void append_json_quoted(std::string& quoted, const std::string& text) {
    static constexpr char hex_digits[] = "0123456789abcdef";
    quoted += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto ch = static_cast<unsigned char>(text[at]);
        switch (ch) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (is_control(ch)) {
                quoted += "\\u00";
                quoted += hex_digits[ch >> 4];
                quoted += hex_digits[ch & 0xf];
            } else if (const std::size_t length = utf8_sequence_length(text, at); length == 0) {
                quoted += "\\ufffd";
            } else {
                quoted.append(text, at, length);
                at += length;
                continue;
            }
        }
        ++at;
    }
    quoted += '"';
}

} // namespace

// Throws std::logic_error naming both counts, so a mismatched row stops the writer instead of
// producing a ragged table.
void check_row_width(const std::vector<std::string>& fields, const std::vector<table_value>& row) {
    if (row.size() != fields.size())
        throw std::logic_error("a record of " + std::to_string(row.size()) + " values under a header of " +
                               std::to_string(fields.size()) + " fields");
}

std::string json_quoted(const std::string& text) {
    std::string quoted;
    append_json_quoted(quoted, text);
    return quoted;
}

std::string tab_separated_header(const std::vector<std::string>& fields) {
    return header_line(fields, '\t');
}

std::string tab_separated_line(const std::vector<table_value>& row) {
    return line_of(row, '\t', tab_separated_cell);
}

std::string csv_header(const std::vector<std::string>& fields) {
    return header_line(fields, ',');
}

std::string csv_line(const std::vector<table_value>& row) {
    return line_of(row, ',', csv_cell);
}

std::string write_tab_separated(const record_table& table) {
    std::string out = tab_separated_header(table.fields);
    for (const auto& row : table.rows) {
        check_row_width(table.fields, row);
        out += tab_separated_line(row);
    }
    return out;
}

std::string write_csv(const record_table& table) {
    std::string out = csv_header(table.fields);
    for (const auto& row : table.rows) {
        check_row_width(table.fields, row);
        out += csv_line(row);
    }
    return out;
}

// Fields and values pair by position. Numbers are written bare at their places, and a none value
// becomes null.
std::string json_record(const std::vector<std::string>& fields, const std::vector<table_value>& row) {
    check_row_width(fields, row);
    std::string out = "{";
    for (std::size_t f = 0; f < row.size(); ++f) {
        if (f)
            out += ", ";
        append_json_quoted(out, fields[f]);
        out += ": ";
        const table_value& value = row[f];
        switch (value.type) {
        case table_value::kind::text:
            append_json_quoted(out, value.text);
            break;
        case table_value::kind::number:
            append_plain_number(out, value);
            break;
        case table_value::kind::boolean:
            out += value.flag ? "true" : "false";
            break;
        case table_value::kind::none:
            out += "null";
            break;
        }
    }
    out += '}';
    return out;
}

// After records the closing bracket goes on its own indented line; with none it follows the
// opening bracket directly. Each extra text becomes a string member, and the notices array always
// closes the document.
std::string json_records_end(bool any_records,
                             const std::vector<std::pair<std::string, std::string>>& extra_texts,
                             const std::vector<std::string>& notices) {
    std::string out = any_records ? "\n  ],\n" : "],\n";
    for (const auto& [name, text] : extra_texts)
        out += "  " + json_quoted(name) + ": " + json_quoted(text) + ",\n";
    out += "  \"notices\": [";
    for (std::size_t n = 0; n < notices.size(); ++n)
        out += (n ? ", " : "") + json_quoted(notices[n]);
    out += "]\n}\n";
    return out;
}

std::string write_json(const record_table& table,
                       const std::vector<std::pair<std::string, std::string>>& extra_texts,
                       const std::vector<std::string>& notices) {
    // Each record goes on its own indented line, every one after the first preceded by a comma.
    std::string out = json_records_start;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out += r ? ",\n    " : "\n    ";
        out += json_record(table.fields, table.rows[r]);
    }
    return out + json_records_end(!table.rows.empty(), extra_texts, notices);
}

std::string write_json(const record_table& table,
                       const std::vector<std::pair<std::string, std::string>>& extra_texts,
                       const std::vector<std::pair<std::string, record_table>>& extra_tables,
                       const std::vector<std::string>& notices) {
    // The document is written whole first, then the extra tables are inserted at the notices key.
    // Every quote inside a written string is escaped, so that key's text occurs only where
    // json_records_end put it.
    std::string out = write_json(table, extra_texts, notices);
    std::string tables;
    for (const auto& [name, extra] : extra_tables) {
        tables += "  " + json_quoted(name) + ": [";
        for (std::size_t r = 0; r < extra.rows.size(); ++r)
            tables += (r ? ",\n    " : "\n    ") + json_record(extra.fields, extra.rows[r]);
        // An empty extra table closes as [] on one line; one with rows closes on a fresh indented
        // line, like the main records.
        tables += extra.rows.empty() ? "],\n" : "\n  ],\n";
    }
    // The tables go just before the notices, which end every document.
    return out.insert(out.rfind("  \"notices\": ["), tables);
}
