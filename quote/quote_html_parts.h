#pragma once

#include "risk/comparison_fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces every section of the quote's HTML is made of.
namespace quote_parts {

std::string escaped(std::string_view text);

std::string money(double value, int places);
std::string money(const std::optional<double>& value, int places); // empty when absent

std::string level_text(int level); // "75%"

// "20.0%", "5.3%": a fraction as a farmer reads it, one decimal throughout so
// a column of chances reads alike and a small chance never prints as none.
std::string percent(double fraction);

// A comparison field's column title: its words, broken where they break, and
// its unit ("Expected<br>payment<br>$/acre"); a share's cells carry their own
// percent sign.
std::string field_title(const comparison_field& field);

// A comparison field's text in a quote's cell: money to the field's places
// (dollars, premiums' or the model's, in whole dollars), a level or a share
// as a percent, a structure by its title; empty when absent.
std::string field_text(const comparison_field& field, const comparison_cell_view& cell);

// One table cell; numbers align right. A cell never wraps: a figure or a
// name broken over two lines reads as two values.
std::string cell(const std::string& text, bool number = true, const std::string& style = {},
                 const std::string& attributes = {});

// A header row, repeated at the top of a page the table continues on.
std::string header_cells(const std::vector<std::string>& titles, const char* style = "",
                         const std::string& group_row = {});

// A label and its value that stay on one line.
std::string item(const std::string& label, const std::string& value);

// A line in the notice colour, "Note:" first.
std::string notice(const std::string& text);

// Small type for the wide comparison tables, so eleven columns fit Letter and A4.
inline constexpr const char* small_type = "font-size: 6.5pt;";

inline constexpr const char* table_open =
    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
    "style=\"border-collapse: collapse; border-color: #9aa3ad;\">";
inline constexpr const char* compact_table_open =
    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\" "
    "style=\"border-collapse: collapse; border-color: #9aa3ad;\">";

inline constexpr const char* separator = " &nbsp;&middot;&nbsp; ";

} // namespace quote_parts
