#include "cli/page_texts.h"

#include "model/farm_policy.h"
#include "model/field_text.h"
#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"

namespace {

// Decimals of a crop page's five figure columns.
constexpr int crop_page_places[5] = {2, 2, 0, 0, 0};

void add_warnings(const farm_policy& policy, const rating_availability& availability,
                  const std::vector<missing_rating_data>& missing, std::vector<std::string>& warnings) {
    for (const missing_rating_data what : missing)
        warnings.push_back(missing_data_text(policy.data(), availability, what) +
                           (what == missing_rating_data::county_yields ? " (--data DIR loads them)"
                                                                       : " (--data DIR loads one)"));
}

} // namespace

std::string crop_page_text(farm_policy& policy, int crop_number, std::vector<std::string>& warnings) {
    const crop_page_results results = compute_crop_page_results(policy, crop_number);
    add_warnings(policy, results.availability, results.missing_data, warnings);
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

std::string whole_farm_page_text(farm_policy& policy, std::vector<std::string>& warnings) {
    const whole_farm_page_figures figures = compute_whole_farm_page_figures(policy);
    add_warnings(policy, figures.availability, figures.missing_data, warnings);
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
