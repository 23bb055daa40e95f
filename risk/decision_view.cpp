/*
 * Builds the decision view: for each source from view_sources, a table whose rows are coverage
 * levels and whose columns are, for each unit structure, the six figures in columns, every cell
 * marked with its budget verdict and given a tip. Once the cells are built, explain_choice writes
 * a sentence on the coverage chosen within the budget and groups the cells passed over by why. The
 * same column list also sets the fields of the flat record table, so the on-screen view and the
 * exported records show the same figures. headers, header_columns and column_structure are kept
 * parallel, one entry per shown column.
 */
#include "risk/decision_view.h"

#include "risk/view_source.h"
#include "text/field_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Always the first column, shown once per table rather than once per structure.
constexpr decision_column level_column{"coverage_level", 0, "Coverage\nlevel"};

// This order sets both the column order under each structure and the order of the figure fields in
// decision_output_fields.
constexpr std::array columns{
    decision_column{"producer_premium_per_acre", 2, "Producer\npremium\n$/acre"},
    decision_column{"producer_premium", 0, "Producer\npremium\n$"},
    decision_column{"guarantee_per_acre", 2, "Guarantee\n$/acre"},
    decision_column{"expected_payment_per_acre", 2, "Expected\npayment\n$/acre"},
    decision_column{"payment_chance", 1, "Chance of\na payment\n%"},
    decision_column{"worst_tenth_revenue_per_acre", 2, "Worst-tenth\nrevenue\n$/acre"},
};

// The place fields of a record, before its figures.
constexpr std::array<std::string_view, 5> place_keys{"crop", "crop_name", "structure", "coverage_level",
                                                     "chosen"};

// Each char passes through unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "Enterprise\nunit": the structure's words, a word a line, so its columns stay narrow.
std::string header_title(unit_structure structure) {
    std::string title(decision_structure_title(structure));
    std::replace(title.begin(), title.end(), ' ', '\n');
    return title;
}

// The text comes from the field's own formatting at the column's decimal places, so the table and
// the record output agree.
std::string shown_cell(const decision_column& column, const comparison_cell_view& cell) {
    return shown_field_text(comparison_field_named(column.key), column.places, cell);
}

// Why the others were passed over, in the objective's words.
std::string_view outcome_words(budget_outcome outcome, budget_objective objective) {
    switch (outcome) {
    case budget_outcome::over:
        return "Over budget";
    case budget_outcome::no_premium:
        return "No producer premium to weigh";
    case budget_outcome::no_figure:
        return "No figure to weigh them by";
    case budget_outcome::not_best:
        switch (objective) {
        case budget_objective::floor:
            return "Within budget, a lower worst-tenth revenue";
        case budget_objective::guarantee:
            return "Within budget, a lower guarantee";
        case budget_objective::net_cost:
            return "Within budget, a higher net cost";
        }
        break;
    // Chosen or unrated cells need no reason, so they get an empty string.
    case budget_outcome::none:
    case budget_outcome::best:
        break;
    }
    return {};
}

// "80%, 85% units; 80% enterprise unit": each structure's levels.
std::string places_text(const std::vector<const coverage_record*>& records) {
    std::string out;
    std::vector<unit_structure> structures;
    // Structures are listed in order of first appearance and each structure's levels in the
    // records' order.
    for (const coverage_record* record : records)
        if (std::find(structures.begin(), structures.end(), record->structure) == structures.end())
            structures.push_back(record->structure);
    for (const unit_structure structure : structures) {
        std::string levels;
        for (const coverage_record* record : records)
            if (record->structure == structure)
                levels += (levels.empty() ? "" : ", ") + std::to_string(record->coverage_level) + "%";
        out += (out.empty() ? "" : "; ") + levels + " " + lower(decision_structure_title(structure));
    }
    return out;
}

void explain_choice(decision_view_table& table, const view_source& source,
                    const std::vector<coverage_record>& records, const std::vector<budget_verdict>& verdicts,
                    const coverage_budget& budget) {
    // Every row must hold one cell per structure, since row[s] is dereferenced without a check.
    std::vector<std::size_t> cells; // record positions, structure by structure, by level
    for (std::size_t s = 0; s < source.structures.size(); ++s)
        for (const std::vector<const coverage_cell*>& row : source.cells)
            cells.push_back(row[s]->record);
    if (cells.empty())
        return;
    // One budget, looked up from the first cell's record, is applied to the whole table.
    const std::optional<budget_limit>& limit = budget_of(records[cells.front()], budget);
    if (!limit) {
        table.choice = "No budget set: enter what you can spend above, and the best coverage within it is "
                       "marked and explained here.";
        return;
    }
    const std::string within = "Within " + budget_limit_text(*limit) + ": ";
    // The first cell marked best, going structure by structure, is the one explained.
    const auto best =
        std::find_if(cells.begin(), cells.end(), [&](std::size_t k) { return verdicts[k].best; });
    if (best == cells.end())
        table.choice = within + "no coverage shown here fits the budget.";
    else {
        const coverage_record& chosen = records[*best];
        table.choice = within + std::to_string(chosen.coverage_level) + "% " +
                       lower(decision_structure_title(chosen.structure)) + ", " +
                       std::string(budget_objective_reason(budget.objective));
        // The next level up of the same structure, when the budget is what kept it out.
        const auto next = std::find_if(cells.begin(), cells.end(), [&](std::size_t k) {
            return records[k].structure == chosen.structure &&
                   records[k].coverage_level > chosen.coverage_level;
        });
        // The next level is named only when its verdict is over budget, with the amount from
        // budget_excess_text.
        if (next != cells.end() && verdicts[*next].outcome == budget_outcome::over)
            table.choice += "; " + std::to_string(records[*next].coverage_level) + "% is " +
                            budget_excess_text(*limit, verdicts[*next].excess);
    }
    // Passed-over cells are grouped in this fixed order, one line per outcome that has any cell,
    // so the reasons read the same way in every table.
    for (const budget_outcome outcome : {budget_outcome::over, budget_outcome::not_best,
                                         budget_outcome::no_figure, budget_outcome::no_premium}) {
        std::vector<const coverage_record*> passed;
        for (const std::size_t k : cells)
            if (verdicts[k].outcome == outcome)
                passed.push_back(&records[k]);
        if (!passed.empty())
            table.passed_over.push_back(std::string(outcome_words(outcome, budget.objective)) + ": " +
                                        places_text(passed));
    }
}

// The level column is given the first structure so the three parallel header lists stay the same
// length; this needs at least one structure in the source.
decision_view_table table_of(const view_source& source, const std::vector<coverage_record>& records,
                             const risk_assessment& payments, const std::vector<budget_verdict>& verdicts,
                             const coverage_budget& budget) {
    decision_view_table table;
    table.crop_number = source.crop_number;
    table.structures = source.structures;
    table.levels = source.levels;
    table.headers.emplace_back(level_column.header);
    table.header_columns.push_back(&level_column);
    table.column_structure.push_back(source.structures.front());
    for (const unit_structure structure : source.structures)
        for (const decision_column& column : columns) {
            table.headers.push_back(header_title(structure) + "\n" + std::string(column.header));
            table.header_columns.push_back(&column);
            table.column_structure.push_back(structure);
        }
    for (std::size_t r = 0; r < source.levels.size(); ++r) {
        comparison_view_cell level;
        level.text = std::to_string(source.levels[r]) + "%";
        std::vector<comparison_view_cell> row{level};
        for (const coverage_cell* cell : source.cells[r]) {
            const comparison_cell_view view = cell_view(records, cell->record, &payments, &verdicts);
            // Used only for the tips of the payment columns.
            const std::optional<coverage_risk>& risk = payments.figures[cell->record];
            for (const decision_column& column : columns) {
                // Payment columns get a tip explaining the figures or the assessment's problems;
                // the other columns show why the cell is absent, if it is.
                const bool payment = comparison_field_named(column.key).group == field_group::payments;
                comparison_view_cell shown{shown_cell(column, view), cell->chosen, false, false,
                                           payment ? payment_cell_tip(*cell, risk, payments.problems)
                                                   : cell->absent_reason};
                // Every column of a cell carries that cell's verdict marking.
                mark_verdict(shown, verdicts[cell->record]);
                row.push_back(std::move(shown));
            }
        }
        table.rows.push_back(std::move(row));
    }
    // Runs after the rows, on the same cell order, and fills choice and passed_over.
    explain_choice(table, source, records, verdicts, budget);
    return table;
}

} // namespace

std::span<const decision_column> decision_columns() {
    return columns;
}

const decision_column& decision_level_column() {
    return level_column;
}

// One table per source; only, when set, limits which structures view_sources yields.
std::vector<decision_view_table>
decision_view(const coverage_comparison& comparison, const std::vector<coverage_record>& records,
              const risk_assessment& payments, const std::vector<budget_verdict>& verdicts,
              const coverage_budget& budget, std::optional<unit_structure> only) {
    std::vector<decision_view_table> tables;
    for (const view_source& source : view_sources(comparison, only))
        tables.push_back(table_of(source, records, payments, verdicts, budget));
    return tables;
}

// The place fields come first, then the six figures, the budget flag only when asked for, and the
// note last.
std::vector<const comparison_field*> decision_output_fields(bool budget) {
    std::vector<const comparison_field*> fields;
    for (const std::string_view key : place_keys)
        fields.push_back(&comparison_field_named(key));
    for (const decision_column& column : columns)
        fields.push_back(&comparison_field_named(column.key));
    if (budget)
        fields.push_back(&comparison_field_named("best_within_budget"));
    fields.push_back(&comparison_field_named("note"));
    return fields;
}

// A null verdicts leaves out the budget column and is passed through to cell_view; rows keep the
// records' order, skipping structures that only excludes.
record_table decision_record_table(const std::vector<coverage_record>& records,
                                   const risk_assessment& payments,
                                   const std::vector<budget_verdict>* verdicts,
                                   std::optional<unit_structure> only) {
    const std::vector<const comparison_field*> fields = decision_output_fields(verdicts != nullptr);
    record_table table;
    table.fields = field_keys(fields);
    for (std::size_t k = 0; k < records.size(); ++k)
        if (shown_structure(records[k].structure, only))
            table.rows.push_back(field_values(fields, cell_view(records, k, &payments, verdicts)));
    return table;
}
