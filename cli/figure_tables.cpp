#include "cli/figure_tables.h"

#include "county/crops.h"
#include "rating/coverage_comparison.h"
#include "rating/crop_results.h"
#include "rating/record_table.h"
#include "rating/whole_farm_page_figures.h"
#include "risk/comparison_fields.h"
#include "risk/what_if_fields.h"

namespace {

std::string written(const record_table& table, output_format format,
                    const std::vector<std::pair<std::string, std::string>>& extra_texts,
                    const std::vector<std::string>& notices) {
    switch (format) {
    case output_format::csv:
        return write_csv(table);
    case output_format::json:
        return write_json(table, extra_texts, notices);
    case output_format::text:
        break;
    }
    return write_tab_separated(table);
}

} // namespace

std::string crop_page_records(const crop_page_results& results, int crop_number, int unit_count,
                              output_format format) {
    record_table table;
    table.fields = {"unit",          "revenue_guarantee", "premium_per_acre",
                    "total_premium", "subsidy",           "producer_premium"};
    constexpr int places[5] = {2, 2, 0, 0, 0};
    for (std::size_t k = 0; k < results.rows.size() && static_cast<int>(k) < unit_count; ++k) {
        const std::array<std::optional<double>, 5> figures = crop_page_row_figures(results, k);
        std::vector<table_value> row{table_value::of_number(static_cast<double>(k + 1), 0)};
        for (std::size_t f = 0; f < figures.size(); ++f)
            row.push_back(figures[f] ? table_value::of_number(*figures[f], places[f]) : table_value::none());
        table.rows.push_back(std::move(row));
    }
    return written(table, format,
                   {{"crop_name", std::string(crop_display_name(crop_number))},
                    {"rate_summary_line", results.rate_summary_line.value_or("")},
                    {"averages_line", results.averages_line}},
                   {});
}

std::string whole_farm_page_records(const whole_farm_page_figures& figures, output_format format) {
    record_table table;
    table.fields = {"row",     "guarantee_per_acre", "premium_per_acre", "total_premium",
                    "subsidy", "producer_premium"};
    for (const whole_farm_page_row& row : figures.rows) {
        // A cell the page leaves empty is absent.
        const std::array<std::optional<double>, 5> shown = whole_farm_page_row_figures(row);
        std::vector<table_value> values{table_value::of_text(row.label)};
        for (std::size_t f = 0; f < shown.size(); ++f)
            values.push_back(shown[f] ? table_value::of_number(*shown[f], whole_farm_page_decimals[f])
                                      : table_value::none());
        table.rows.push_back(std::move(values));
    }
    return written(table, format,
                   {{"limited_line", figures.limited_line}, {"status_line", figures.status_line}}, {});
}

std::string comparison_records_text(const policy_inputs& inputs, const reference_data& data,
                                    output_format format, std::vector<std::string>& notices,
                                    std::vector<std::string>& problems) {
    const coverage_comparison comparison = compare_coverage(inputs, data);
    notices = comparison.notices;
    problems.insert(problems.end(), comparison.problems.begin(), comparison.problems.end());
    return written(comparison_record_table(comparison_records(comparison)), format,
                   {{"whole_farm_note", comparison.whole_farm_note}}, notices);
}

std::string what_if_records_text(const policy_inputs& inputs, const reference_data& data,
                                 const what_if_season& season, output_format format,
                                 std::vector<std::string>& notices, std::vector<std::string>& problems) {
    const coverage_comparison comparison = compare_coverage(inputs, data);
    notices = comparison.notices;
    problems.insert(problems.end(), comparison.problems.begin(), comparison.problems.end());
    const std::vector<coverage_record> records = comparison_records(comparison);
    const what_if_result result = assess_what_if(inputs, data, records, season);
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
    return written(what_if_record_table(inputs, season, records, result), format,
                   {{"whole_farm_note", comparison.whole_farm_note}}, notices);
}
