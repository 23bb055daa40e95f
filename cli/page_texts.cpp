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

} // namespace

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
        const std::array<std::optional<double>, 5> figures = crop_page_row_figures(results, k);
        for (std::size_t f = 0; f < figures.size(); ++f) {
            text += '\t';
            if (figures[f])
                text += format_decimal_field(*figures[f], crop_page_places[f]);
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
