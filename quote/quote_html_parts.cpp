/*
 * Builds the small HTML pieces the quote's sections are made from: escaped text, formatted
 * figures, table cells and header rows, labelled items, notices, and a comparison field's column
 * title and cell text. Each piece that carries caller text passes it through escaped, except
 * header titles, which go in as given so they may hold markup such as <br>. Figures go through
 * format_decimal_field, and cells, header cells and items use white-space: nowrap so a figure or
 * name stays on one line.
 */
#include "quote/quote_html_parts.h"

#include "text/field_text.h"

namespace quote_parts {

// Escapes only &, <, > and the double quote, and copies every other character unchanged, so "A&B
// <1>" becomes "A&amp;B &lt;1&gt;".
std::string escaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string money(double value, int places) {
    return format_decimal_field(value, places);
}

std::string money(const std::optional<double>& value, int places) {
    // An absent value gives an empty string, so its cell prints blank.
    return value ? format_decimal_field(*value, places) : std::string();
}

std::string level_text(int level) {
    return std::to_string(level) + "%";
}

// The caller's style is added after white-space: nowrap inside the same style attribute.
// Attributes are pasted straight after the tag name or the align attribute, so they must begin
// with a space.
std::string cell(const std::string& text, bool number, const std::string& style,
                 const std::string& attributes) {
    return std::string("<td") + (number ? " align=\"right\"" : "") + attributes +
           " style=\"white-space: nowrap; " + style + "\">" + escaped(text) + "</td>";
}

// Titles are not escaped, so they may carry <br>. A group_row is placed before the title row
// inside the same <thead>.
std::string header_cells(const std::vector<std::string>& titles, const char* style,
                         const std::string& group_row) {
    std::string out = "<thead>" + group_row + "<tr>";
    for (const std::string& title : titles)
        out += "<th bgcolor=\"#e4e8ee\" style=\"white-space: nowrap; " + std::string(style) + "\">" + title +
               "</th>";
    return out + "</tr></thead>";
}

std::string item(const std::string& label, const std::string& value) {
    std::string joined = escaped(label);
    // Each space of the escaped label becomes &nbsp;. The search restarts at the replaced
    // position, which now holds '&', so it moves on to the next space.
    for (std::size_t at = joined.find(' '); at != std::string::npos; at = joined.find(' ', at))
        joined.replace(at, 1, "&nbsp;");
    return "<span style=\"white-space: nowrap;\">" + joined + "&nbsp;<b>" + escaped(value) + "</b></span>";
}

std::string notice(const std::string& text) {
    return "<p style=\"color: #8a1c1c;\"><b>Note:</b> " + escaped(text) + "</p>";
}

// One decimal on the percentage, so 0.053 prints "5.3%" and 0.2 prints "20.0%".
std::string percent(double fraction) {
    return format_decimal_field(fraction * 100.0, 1) + "%";
}

std::string field_title(const comparison_field& field) {
    std::string title;
    std::string_view words = field.header;
    // Each newline in the header ends a line: the part before it is escaped and followed by <br>,
    // then the view drops past the newline. The last part gets no <br>.
    for (std::size_t end; (end = words.find('\n')) != std::string_view::npos; words.remove_prefix(end + 1))
        title += escaped(words.substr(0, end)) + "<br>";
    title += escaped(words);
    const std::string_view unit = field_unit_label(field.unit);
    // A share's unit is left out of the title because its cells print their own percent sign.
    if (!unit.empty() && field.unit != field_unit::share)
        title += "<br>" + escaped(unit);
    return title;
}

std::string field_text(const comparison_field& field, const comparison_cell_view& cell) {
    const table_value value = field.value(cell);
    switch (value.type) {
    case table_value::kind::text:
        // The structure field shows the record's structure title rather than the value's own text.
        if (field.key == "structure")
            return std::string(unit_structure_title(cell.record->structure));
        return value.text;
    case table_value::kind::number:
        // A coverage level is truncated to an int, so 75.0 prints "75%".
        if (field.unit == field_unit::coverage_level)
            return level_text(static_cast<int>(value.number));
        if (field.unit == field_unit::share)
            return percent(value.number);
        // The model's dollar estimates carry no cents' worth of meaning; per-acre
        // figures keep cents, as the premiums per acre they are read against.
        if (field.unit == field_unit::dollars)
            return money(value.number, 0);
        return money(value.number, field.places);
    case table_value::kind::boolean:
    // A boolean or missing value falls through to an empty cell text.
    case table_value::kind::none:
        break;
    }
    return {};
}

} // namespace quote_parts
