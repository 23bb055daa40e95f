#include "risk/what_if_view.h"

#include "county/crops.h"
#include "model/policy_inputs.h"
#include "risk/view_source.h"
#include "text/capitalised.h"
#include "text/field_text.h"
#include "text/rounding.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view level_header = "Coverage\nlevel";

constexpr std::array columns{
    what_if_column{"payment_per_acre", {}, "Pays\n$/acre"},
    what_if_column{"left_per_acre", {}, "Left\n$/acre"},
    what_if_column{"break_even_percent", "break_even_yield", "Pays below"},
    what_if_column{"harvest_break_even_percent", "harvest_break_even_yield", "Pays below"},
};

// The fields Copy and Export CSV carry after the comparison's place fields.
constexpr std::array<std::string_view, 5> place_keys{"crop", "crop_name", "structure", "coverage_level",
                                                     "chosen"};
constexpr std::array<std::string_view, 11> output_keys{"harvest_price",
                                                       "yield",
                                                       "yield_unit",
                                                       "payment_per_acre",
                                                       "left_per_acre",
                                                       "break_even_percent",
                                                       "break_even_yield",
                                                       "harvest_break_even_percent",
                                                       "harvest_break_even_yield",
                                                       "break_even_sentence",
                                                       "note"};

const what_if_field& field_named(std::string_view key) {
    for (const what_if_field& field : what_if_fields())
        if (field.key == key)
            return field;
    throw std::out_of_range("no what-if field " + std::string(key));
}

bool is_break_even(const what_if_column& column) {
    return !column.per_acre_key.empty();
}

bool harvest_column(const what_if_column& column) {
    return column.key.starts_with("harvest_");
}

// The crop's break-even shown per acre; the whole farm's is always a share of APH.
bool per_acre_shown(int crop_number, const what_if_season& season) {
    return crop_number != 0 && season.crops[crop_number].yield.type == what_if_yield::kind::per_acre;
}

std::string_view shown_key(const what_if_column& column, bool per_acre) {
    return per_acre && is_break_even(column) ? column.per_acre_key : column.key;
}

// "Pays below\nbu/acre\nat $4.62", or for the whole farm "...\nat harvest\nprices".
std::string column_header(const what_if_column& column, int crop_number, const policy_inputs& inputs,
                          const what_if_season& season) {
    std::string header(column.header);
    if (!is_break_even(column))
        return header;
    header += per_acre_shown(crop_number, season) ? "\n" + std::string(crop_yield_unit(crop_number)) + "/acre"
                                                  : std::string("\n% of APH");
    if (crop_number == 0)
        return header + (harvest_column(column) ? "\nat harvest\nprices" : "\nat projected\nprices");
    return header + "\nat " +
           price_as_written(harvest_column(column) ? season.crops[crop_number].harvest_price
                                                   : inputs.price[crop_number]);
}

std::string structure_title(unit_structure structure) {
    std::string title(decision_structure_title(structure));
    std::replace(title.begin(), title.end(), ' ', '\n');
    return title;
}

// Rounded down to whole bushels (percents), as the sentence says it: any yield
// below the figure shown pays.
std::string break_even_text(const std::optional<double>& value) {
    return value ? format_decimal_field(round_down_to_places(*value, 0), 0) : std::string();
}

std::string cell_text(const what_if_column& column, bool per_acre, const what_if_figures& f) {
    if (column.key == "payment_per_acre")
        return format_decimal_field(f.payment_per_acre, 2);
    if (column.key == "left_per_acre")
        return f.left_per_acre ? format_decimal_field(*f.left_per_acre, 2) : std::string();
    const break_even_yield& at = harvest_column(column) ? f.at_harvest_price : f.at_entered_price;
    return break_even_text(per_acre ? at.per_acre : at.percent_of_aph);
}

// Why a cell has no figure: the season's reasons, else the cell's own.
std::string empty_cell_tip(const coverage_record& record, const what_if_result& result) {
    std::string tip;
    for (const std::string& problem : result.problems)
        tip += (tip.empty() ? "" : "\n") + problem;
    if (tip.empty())
        tip = record.cell.absent_reason;
    return tip;
}

std::optional<std::size_t> said_record_of(const view_source& source,
                                          const std::vector<budget_verdict>& verdicts) {
    std::optional<std::size_t> chosen;
    for (std::size_t s = 0; s < source.structures.size(); ++s)
        for (const std::vector<const coverage_cell*>& row : source.cells) {
            if (verdicts[row[s]->record].best)
                return row[s]->record;
            if (s == 0 && row[s]->chosen)
                chosen = row[s]->record;
        }
    return chosen;
}

what_if_view_table table_of(const view_source& source, const std::vector<coverage_record>& records,
                            const what_if_result& result, const std::vector<budget_verdict>& verdicts,
                            const policy_inputs& inputs, const what_if_season& season) {
    what_if_view_table table;
    table.crop_number = source.crop_number;
    table.structures = source.structures;
    table.levels = source.levels;
    const bool per_acre = per_acre_shown(source.crop_number, season);
    table.headers.emplace_back(level_header);
    table.column_keys.push_back("coverage_level");
    table.column_structure.push_back(source.structures.front());
    for (const unit_structure structure : source.structures)
        for (const what_if_column& column : columns) {
            table.headers.push_back(structure_title(structure) + "\n" +
                                    column_header(column, source.crop_number, inputs, season));
            table.column_keys.push_back(shown_key(column, per_acre));
            table.column_structure.push_back(structure);
        }
    for (std::size_t r = 0; r < source.levels.size(); ++r) {
        comparison_view_cell level;
        level.text = std::to_string(source.levels[r]) + "%";
        std::vector<comparison_view_cell> row{level};
        std::vector<std::size_t> row_records{source.cells[r].front()->record};
        for (const coverage_cell* cell : source.cells[r]) {
            const std::size_t k = cell->record;
            const std::optional<what_if_figures>& figures = result.figures[k];
            const std::string tip = figures ? what_if_said(inputs, season, records, result, k)
                                            : empty_cell_tip(records[k], result);
            for (const what_if_column& column : columns) {
                comparison_view_cell shown{figures ? cell_text(column, per_acre, *figures) : std::string(),
                                           cell->chosen, false, false, tip};
                if (figures && shown.text.empty() && column.key == "left_per_acre")
                    shown.tip = cell->absent_reason;
                mark_verdict(shown, verdicts[k]);
                row.push_back(std::move(shown));
                row_records.push_back(k);
            }
        }
        table.rows.push_back(std::move(row));
        table.records.push_back(std::move(row_records));
    }
    table.said_record = said_record_of(source, verdicts);
    return table;
}

} // namespace

std::span<const what_if_column> what_if_columns() {
    return columns;
}

std::vector<what_if_view_table>
what_if_view(const coverage_comparison& comparison, const std::vector<coverage_record>& records,
             const what_if_result& result, const std::vector<budget_verdict>& verdicts,
             const policy_inputs& inputs, const what_if_season& season, std::optional<unit_structure> only) {
    std::vector<what_if_view_table> tables;
    for (const view_source& source : view_sources(comparison, only))
        tables.push_back(table_of(source, records, result, verdicts, inputs, season));
    return tables;
}

std::string what_if_said(const policy_inputs& inputs, const what_if_season& season,
                         const std::vector<coverage_record>& records, const what_if_result& result,
                         std::size_t record) {
    const std::optional<what_if_figures>& figures = result.figures[record];
    if (!figures)
        return {};
    const coverage_record& r = records[record];
    std::string said = break_even_sentence(inputs, season, r, *figures, break_even_price::entered);
    const bool harvest_differs =
        r.structure == unit_structure::whole_farm
            ? figures->at_harvest_price != figures->at_entered_price
            : season.crops[r.crop_number].harvest_price != inputs.price[r.crop_number];
    if (harvest_differs) {
        const std::string at_harvest =
            break_even_sentence(inputs, season, r, *figures, break_even_price::harvest);
        if (!at_harvest.empty())
            said += (said.empty() ? "" : "; ") + at_harvest;
    }
    return said.empty() ? said : capitalised(said) + ".";
}

record_table what_if_view_record_table(const policy_inputs& inputs, const what_if_season& season,
                                       const std::vector<coverage_record>& records,
                                       const what_if_result& result, std::optional<unit_structure> only) {
    record_table table;
    for (const std::string_view key : place_keys)
        table.fields.emplace_back(key);
    for (const std::string_view key : output_keys)
        table.fields.emplace_back(key);
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (!shown_structure(records[k].structure, only))
            continue;
        const comparison_cell_view place{&records[k], nullptr, nullptr};
        std::vector<table_value> row;
        for (const std::string_view key : place_keys)
            row.push_back(comparison_field_named(key).value(place));
        const what_if_cell_view cell{&inputs, &season, &records[k],
                                     result.figures[k] ? &*result.figures[k] : nullptr};
        for (const std::string_view key : output_keys)
            row.push_back(field_named(key).value(cell));
        table.rows.push_back(std::move(row));
    }
    return table;
}

what_if_yield converted_yield(const what_if_yield& yield, what_if_yield::kind to,
                              std::optional<double> aph_yield) {
    if (yield.type == to || !aph_yield || !(*aph_yield > 0.0))
        return {to, yield.value};
    const double value = to == what_if_yield::kind::per_acre ? yield.value * *aph_yield / 100.0
                                                             : yield.value / *aph_yield * 100.0;
    return {to, round_to_places(value, 1)};
}
