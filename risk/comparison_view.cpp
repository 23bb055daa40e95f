/*
 * Turns a coverage comparison into widget-free tables for the Compare Coverage window.
 * comparison_view builds one table_source per rated crop, with units and enterprise side by side,
 * and one for the whole farm when it has rows; table_of then lays out the headers, rows and notes.
 * Each cell's text comes from the shared field table through cell_view and shown_field_text,
 * rounded to the column's own places. Payment figures and budget verdicts are both looked up by a
 * cell's record index, so both vectors must follow the records' order.
 */
#include "risk/comparison_view.h"

#include "text/c_format.h"
#include "text/field_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Nine premium columns: per-acre figures to cents, whole-field figures to whole dollars. table_of
// repeats this list once per structure, so each entry added widens a table by one column per
// structure.
constexpr std::array premium_columns{
    comparison_view_column{"guarantee_per_acre", 2},        comparison_view_column{"guarantee", 0},
    comparison_view_column{"premium_per_acre", 2},          comparison_view_column{"premium", 0},
    comparison_view_column{"subsidy_per_acre", 2},          comparison_view_column{"subsidy", 0},
    comparison_view_column{"producer_premium_per_acre", 2}, comparison_view_column{"producer_premium", 0},
    comparison_view_column{"producer_premium_per_100", 2},
};

// These come after every structure's premium columns. payment_chance is a share, so
// shown_field_text prints it as a percent to one decimal, e.g. 0.234 as 23.4.
constexpr std::array payment_columns{
    comparison_view_column{"expected_payment_per_acre", 2},
    comparison_view_column{"payment_chance", 1},
    comparison_view_column{"net_cost_per_acre", 2},
    comparison_view_column{"loss_ratio", 2},
    comparison_view_column{"worst_tenth_revenue_per_acre", 2},
};

// Keys of fields that have no column here. The array's size is fixed at 17, so an added key will
// not compile until the size is raised.
constexpr std::array<std::string_view, 17> outside_columns{
    "crop",
    "crop_name",
    "structure",
    "coverage_level",
    "chosen",
    "lowest",
    "insured_acres",
    "expected_payment",
    "expected_payment_se",
    "bad_year_revenue_per_acre",
    "bad_year_revenue_uninsured_per_acre",
    "worst_tenth_revenue_uninsured_per_acre",
    "worst_twentieth_revenue_per_acre",
    "worst_twentieth_revenue_uninsured_per_acre",
    "implied_yield_variability",
    "best_within_budget",
    "note",
};

// Two decimals, or empty text for an absent figure rather than a zero.
std::string money(const std::optional<double>& value) {
    return value ? format_decimal_field(*value, 2) : std::string();
}

// Looks the field up by key, so a column key that is missing from comparison_fields() throws
// std::out_of_range.
std::string cell_text(const comparison_view_column& column, const comparison_cell_view& cell) {
    return shown_field_text(comparison_field_named(column.key), column.places, cell);
}

// Puts a newline between entries and none before the first; an empty list gives empty text. An
// empty first entry leaves out empty, so the next entry gets no separator.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += (out.empty() ? "" : "\n") + line;
    return out;
}

} // namespace

// A refused cell gives its own reason. With no figure, the tip lists the problems that kept
// figures from forming. Otherwise it gives the estimate and its standard error, then each optional
// line only when its figure exists.
std::string payment_cell_tip(const coverage_cell& cell, const std::optional<coverage_risk>& risk,
                             const std::vector<std::string>& problems) {
    if (cell.refused)
        return cell.absent_reason;
    if (!risk)
        return joined(problems);
    std::string tip = "Expected payment $" + format_decimal_field(risk->expected_payment, 2) +
                      " (standard error $" + format_decimal_field(risk->expected_payment_se, 2) +
                      "), a model estimate";
    // Only the worst-tenth figure decides whether this line appears; the other three go through
    // money and print empty if absent.
    if (risk->worst_tenth_revenue_per_acre)
        tip += "\nIn the worst 1 season of 10, on average: $" + money(risk->worst_tenth_revenue_per_acre) +
               "/acre with this coverage, $" + money(risk->worst_tenth_revenue_uninsured_per_acre) +
               " uninsured; in the worst 1 of 20: $" + money(risk->worst_twentieth_revenue_per_acre) + ", $" +
               money(risk->worst_twentieth_revenue_uninsured_per_acre);
    // Variability is a share, e.g. 0.18 prints as 18%.
    if (risk->implied_yield_variability)
        tip += "\nThe premium rates price a yield variability of about " +
               format_decimal_field(*risk->implied_yield_variability * 100.0, 0) + "%";
    return tip;
}

// A reason for an empty figure takes precedence over the lowest mark.
std::string premium_cell_tip(const coverage_cell& cell) {
    if (!cell.absent_reason.empty())
        return cell.absent_reason;
    return cell.lowest ? "Lowest producer premium per $100 of guarantee" : "";
}

// best is always overwritten. The cell's own tip stays first, and the budget's reason is added on
// a new line; an empty reason leaves the tip unchanged.
void mark_verdict(comparison_view_cell& cell, const budget_verdict& verdict) {
    cell.best = verdict.best;
    if (!verdict.reason.empty())
        cell.tip = cell.tip.empty() ? verdict.reason : cell.tip + "\n" + verdict.reason;
}

namespace {

// Returns the first entry for the crop by linear search, or null when the draws formed no yield
// figures for it; callers then add no yield lines.
const crop_yield_figures* yields_of(int crop_number, const risk_assessment& payments) {
    for (const crop_yield_figures& yields : payments.crop_yields)
        if (yields.crop_number == crop_number)
            return &yields;
    return nullptr;
}

// What the draws took for the crop's yield, and what its history gave.
std::vector<std::string> yield_notes(int crop_number, const risk_assessment& payments) {
    const crop_yield_figures* yields = yields_of(crop_number, payments);
    if (!yields)
        return {};
    std::vector<std::string> lines;
    // The history line appears only when history_summary returns text; the model line and one line
    // per unit always follow.
    const std::string history = history_summary(yields->model, crop_number);
    if (!history.empty())
        lines.push_back("Yield history " + history + "; it replaces, in part, the values entered: " +
                        entered_values_summary(yields->model) + ".");
    lines.push_back("Yield model: " + yield_model_summary(yields->model) + "; each unit varies " +
                    format_decimal_field(yields->unit_variability * 100.0, 1) +
                    "%, so the crop's farm yield varies as entered.");
    // A unit factor of 0.95 and variability of 0.12 print as "drawn at 0.950 x its APH, varying
    // 12.0%".
    for (const unit_yield_model& unit : yields->units)
        lines.push_back(c_format("Unit %d's own yields %s; it is drawn at %.3f x its APH, varying %.1f%%.",
                                 unit.unit_number, unit_history_summary(unit, crop_number),
                                 unit.expected_yield_factor, unit.yield_variability * 100.0));
    return lines;
}

// E.g. level 75, enterprise, implied 0.2 and assumed 0.25 give "At 75% enterprise unit, the
// premium rates price a yield variability of about 20%; you assume 25%." With no yield figures for
// the crop, the assumed clause is dropped.
std::string implied_note(const coverage_record& record, double implied, const risk_assessment& payments) {
    const crop_yield_figures* yields = yields_of(record.crop_number, payments);
    std::string structure(decision_structure_title(record.structure));
    std::transform(structure.begin(), structure.end(), structure.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string line = "At " + std::to_string(record.coverage_level) + "% " + structure +
                       ", the premium rates price a yield variability of about " +
                       format_decimal_field(implied * 100.0, 0) + "%";
    if (yields)
        line += "; you assume " + format_decimal_field(yields->model.yield_variability * 100.0, 0) + "%";
    return line + ".";
}

// One table's layout before formatting: structures are its column groups and levels its rows.
// cells[r][s] points at the comparison's cell for level r and structure s, so every row must hold
// exactly one pointer per structure.
struct table_source {
    int crop_number;
    std::vector<unit_structure> structures;
    std::vector<int> levels;
    std::vector<std::vector<const coverage_cell*>> cells; // [row][structure]
};

std::vector<std::string> notes_of(const table_source& source, const std::vector<coverage_record>& records,
                                  const risk_assessment& payments) {
    // Cells in record order: a structure's rows, then the next structure's.
    std::vector<const coverage_cell*> cells;
    // Walks structure by structure so the chosen bad-year note and the order of the variability
    // notes follow record order rather than screen rows.
    for (std::size_t s = 0; s < source.structures.size(); ++s)
        for (const std::vector<const coverage_cell*>& row : source.cells)
            cells.push_back(row[s]);
    std::vector<std::string> lines = yield_notes(source.crop_number, payments);
    // Yields a single note for the whole table, taken from the first cell in record order that has
    // an uninsured worst-tenth figure.
    for (const coverage_cell* cell : cells)
        if (const std::optional<coverage_risk>& risk = payments.figures[cell->record];
            risk && risk->worst_tenth_revenue_uninsured_per_acre) {
            lines.push_back("Without insurance, revenue in the worst 1 season of 10 averages $" +
                            money(risk->worst_tenth_revenue_uninsured_per_acre) + "/acre.");
            break;
        }
    // Unlike the bad-year note, every cell with an implied variability adds its own line.
    for (const coverage_cell* cell : cells)
        if (const std::optional<coverage_risk>& risk = payments.figures[cell->record];
            risk && risk->implied_yield_variability) {
            const coverage_record& record = records[cell->record];
            lines.push_back(implied_note(record, *risk->implied_yield_variability, payments));
        }
    return lines;
}

comparison_view_table table_of(const table_source& source, const std::vector<coverage_record>& records,
                               const risk_assessment& payments, const std::vector<budget_verdict>& verdicts) {
    comparison_view_table table;
    table.crop_number = source.crop_number;
    table.structures = source.structures;
    table.levels = source.levels;
    // The level column comes first and is tagged with the first structure, so structures must not
    // be empty.
    table.headers.push_back(comparison_column_title(comparison_field_named("coverage_level")));
    table.column_keys.push_back("coverage_level");
    table.column_structure.push_back(source.structures.front());
    // Ordered by group, then structure. With two structures the columns are the level, 9 Units
    // premium, 9 Enterprise premium, 5 Units payment and 5 Enterprise payment: 29 in all.
    for (const std::span<const comparison_view_column> group :
         {comparison_view_premium_columns(), comparison_view_payment_columns()})
        for (const unit_structure structure : source.structures)
            for (const comparison_view_column& column : group) {
                table.headers.push_back(std::string(unit_structure_short_title(structure)) + "\n" +
                                        comparison_column_title(comparison_field_named(column.key)));
                table.column_keys.push_back(column.key);
                table.column_structure.push_back(structure);
            }

    for (std::size_t r = 0; r < source.levels.size(); ++r) {
        comparison_view_cell level;
        level.text = std::to_string(source.levels[r]) + "%";
        std::vector<comparison_view_cell> row{level};
        // Payment cells are held back and appended after every structure's premium cells, so each
        // row's order matches the headers built above.
        std::vector<comparison_view_cell> payment_cells;
        for (const coverage_cell* cell : source.cells[r]) {
            // Verdicts and payment figures are indexed by the cell's record, so both must cover
            // every record that the comparison's cells name.
            const comparison_cell_view view = cell_view(records, cell->record, &payments, &verdicts);
            const budget_verdict& verdict = verdicts[cell->record];
            for (const comparison_view_column& column : comparison_view_premium_columns()) {
                // Premium cells carry the lowest mark; payment cells never do. best starts false
                // for both and is set by mark_verdict.
                comparison_view_cell shown{cell_text(column, view), cell->chosen, cell->lowest, false,
                                           premium_cell_tip(*cell)};
                mark_verdict(shown, verdict);
                row.push_back(std::move(shown));
            }
            for (const comparison_view_column& column : comparison_view_payment_columns()) {
                comparison_view_cell shown{
                    cell_text(column, view), cell->chosen, false, false,
                    payment_cell_tip(*cell, payments.figures[cell->record], payments.problems)};
                mark_verdict(shown, verdict);
                payment_cells.push_back(std::move(shown));
            }
        }
        row.insert(row.end(), payment_cells.begin(), payment_cells.end());
        table.rows.push_back(std::move(row));
    }
    table.notes = notes_of(source, records, payments);
    return table;
}

} // namespace

std::span<const comparison_view_column> comparison_view_premium_columns() {
    return premium_columns;
}

std::span<const comparison_view_column> comparison_view_payment_columns() {
    return payment_columns;
}

std::span<const std::string_view> comparison_view_fields_outside_columns() {
    return outside_columns;
}

// Any value outside the three cases gives an empty title.
std::string_view decision_structure_title(unit_structure structure) {
    switch (structure) {
    case unit_structure::units:
        return "Units";
    case unit_structure::enterprise:
        return "Enterprise unit";
    case unit_structure::whole_farm:
        return "Whole-farm unit";
    }
    return {};
}

// Anything but a number, whether an absent figure, a text or a flag, shows as empty. A share is
// scaled to a percent before rounding, so places counts percent decimals.
std::string shown_field_text(const comparison_field& field, int places, const comparison_cell_view& cell) {
    const table_value value = field.value(cell);
    if (value.type != table_value::kind::number)
        return {};
    return format_decimal_field(field.unit == field_unit::share ? value.number * 100.0 : value.number,
                                places);
}

// A unit with an empty label adds no line, so the title keeps only its words.
std::string comparison_column_title(const comparison_field& field) {
    std::string title(field.header);
    const std::string_view unit = field_unit_label(field.unit);
    if (!unit.empty())
        title += "\n" + std::string(unit);
    return title;
}

std::vector<comparison_view_table> comparison_view(const coverage_comparison& comparison,
                                                   const std::vector<coverage_record>& records,
                                                   const risk_assessment& payments,
                                                   const std::vector<budget_verdict>& verdicts) {
    std::vector<comparison_view_table> tables;
    for (const crop_coverage_table& crop : comparison.crops) {
        // Each crop table puts units before enterprise, and each row supplies one cell per
        // structure in that same order.
        table_source source{crop.crop_number, {unit_structure::units, unit_structure::enterprise}, {}, {}};
        for (const crop_coverage_row& row : crop.rows) {
            source.levels.push_back(row.coverage_level);
            source.cells.push_back({&row.units, &row.enterprise});
        }
        tables.push_back(table_of(source, records, payments, verdicts));
    }
    // Crop number 0 marks the whole-farm table, which has a single structure.
    if (!comparison.whole_farm.empty()) {
        table_source source{0, {unit_structure::whole_farm}, {}, {}};
        for (const whole_farm_coverage_row& row : comparison.whole_farm) {
            source.levels.push_back(row.coverage_level);
            source.cells.push_back({&row.whole_farm});
        }
        tables.push_back(table_of(source, records, payments, verdicts));
    }
    return tables;
}
