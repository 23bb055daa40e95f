#include "cli/page_texts.h"

#include "model/field_text.h"
#include "rating/checked_pages.h"

namespace {

// Decimals of a crop page's five figure columns.
constexpr int crop_page_places[5] = {2, 2, 0, 0, 0};

} // namespace

std::string crop_page_text(farm_policy& policy, int crop_number, std::vector<std::string>& problems) {
    checked_crop_page page = rate_checked_crop_page(policy, crop_number);
    problems.insert(problems.end(), page.problems.begin(), page.problems.end());
    const crop_page_results& results = page.results;
    std::string text;
    for (std::size_t k = 0; k < results.rows.size(); ++k) {
        text += std::to_string(k + 1);
        const std::optional<row_results>& row = results.rows[k];
        const double figures[5] = {row ? row->revenue_guarantee : 0.0, row ? row->premium_per_acre : 0.0,
                                   row ? row->total_premium : 0.0, row ? row->subsidy : 0.0,
                                   row ? row->producer_premium : 0.0};
        for (int f = 0; f < 5; ++f) {
            text += '\t';
            if (row)
                text += format_decimal_field(figures[f], crop_page_places[f]);
        }
        text += '\n';
    }
    text += results.rate_summary_line.value_or("") + "\n";
    text += results.averages_line + "\n";
    return text;
}

std::string whole_farm_page_text(farm_policy& policy, std::vector<std::string>& problems) {
    checked_whole_farm_page page = rate_checked_whole_farm_page(policy);
    problems.insert(problems.end(), page.problems.begin(), page.problems.end());
    const whole_farm_page_figures& figures = page.figures;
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
