#include "quote/quote_html_parts.h"

#include "text/field_text.h"

namespace quote_parts {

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
    return value ? format_decimal_field(*value, places) : std::string();
}

std::string level_text(int level) {
    return std::to_string(level) + "%";
}

std::string cell(const std::string& text, bool number, const std::string& style,
                 const std::string& attributes) {
    return std::string("<td") + (number ? " align=\"right\"" : "") + attributes +
           " style=\"white-space: nowrap; " + style + "\">" + escaped(text) + "</td>";
}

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
    for (std::size_t at = joined.find(' '); at != std::string::npos; at = joined.find(' ', at))
        joined.replace(at, 1, "&nbsp;");
    return "<span style=\"white-space: nowrap;\">" + joined + "&nbsp;<b>" + escaped(value) + "</b></span>";
}

std::string notice(const std::string& text) {
    return "<p style=\"color: #8a1c1c;\"><b>Note:</b> " + escaped(text) + "</p>";
}

} // namespace quote_parts
