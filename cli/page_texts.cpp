#include "cli/page_texts.h"

#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"
#include "text/c_format.h"
#include "text/field_text.h"
#include "text/number_text.h"

#include <cmath>
#include <string_view>

namespace {

// Decimals of a crop page's five figure columns.
constexpr int crop_page_places[5] = {2, 2, 0, 0, 0};

// The whole field is one number that is not finite, as "%lf" writes them.
bool non_finite_field(std::string_view field) {
    while (!field.empty() && (field.back() == ' ' || field.back() == '\r'))
        field.remove_suffix(1);
    return !field.empty() && double_prefix_end(field) == field.size() &&
           !std::isfinite(parse_double_prefix(field));
}

// The first field that is not empty, to name a line by.
std::string_view line_label(std::string_view line) {
    while (!line.empty()) {
        const std::size_t tab = line.find('\t');
        const std::string_view field = line.substr(0, tab);
        if (!field.empty() && field != "\r")
            return field;
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return {};
}

} // namespace

std::optional<std::string> listing_fault(const std::string& listing) {
    int first_line = 0;
    std::string_view first_label;
    int faulty_lines = 0;
    std::string_view rest = listing;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::string_view fields = line;
        bool faulty = false;
        while (!faulty) {
            const std::size_t tab = fields.find('\t');
            faulty = non_finite_field(fields.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            fields.remove_prefix(tab + 1);
        }
        if (!faulty)
            continue;
        if (faulty_lines++ == 0) {
            first_line = number;
            first_label = line_label(line);
        }
    }
    if (faulty_lines == 0)
        return std::nullopt;
    std::string where = c_format("line %d (%s)", first_line, first_label);
    if (faulty_lines > 1)
        where += c_format(" and %d more line%s", faulty_lines - 1, faulty_lines == 2 ? "" : "s");
    return (faulty_lines == 1 ? "a figure of the listing is not a finite number: "
                              : "figures of the listing are not finite numbers: ") +
           where;
}

std::vector<std::string> missing_data_warnings(const reference_data& data,
                                               const rating_availability& availability,
                                               const std::vector<missing_rating_data>& missing) {
    std::vector<std::string> warnings;
    for (const missing_rating_data what : missing) {
        const std::string remedy = !loadable(what)                              ? ""
                                   : what == missing_rating_data::county_yields ? " (--data DIR loads them)"
                                                                                : " (--data DIR loads one)";
        warnings.push_back(missing_data_text(data, availability, what) + remedy);
    }
    return warnings;
}

std::string crop_page_text(const crop_page_results& results) {
    std::string text;
    for (std::size_t k = 0; k < results.rows.size(); ++k) {
        text += std::to_string(k + 1);
        const std::optional<row_results>& row = results.rows[k];
        const double figures[5] = {row ? row->revenue_guarantee : 0.0, row ? row->premium_per_acre : 0.0,
                                   row ? row->total_premium : 0.0, row ? row->subsidy : 0.0,
                                   row ? row->producer_premium : 0.0};
        for (int f = 0; f < 5; ++f) {
            text += '\t';
            // Only the guarantee is rated when the premiums' table is missing.
            if (row && (f == 0 || results.premiums_rated()))
                text += format_decimal_field(figures[f], crop_page_places[f]);
        }
        text += '\n';
    }
    text += results.rate_summary_line.value_or("") + "\n";
    text += results.averages_line + "\n";
    return text;
}

std::string whole_farm_page_text(const whole_farm_page_figures& figures) {
    std::string text;
    for (const whole_farm_page_row& row : figures.rows) {
        text += row.label;
        for (const std::string& cell : whole_farm_page_row_texts(row))
            text += "\t" + cell;
        text += '\n';
    }
    text += figures.limited_line + "\n";
    text += figures.status_line + "\n";
    return text;
}
