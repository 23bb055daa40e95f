/*
 * Judges each coverage record against the budget of its table (its crop, or 0 for the whole farm)
 * and marks in each table the one cell within budget that scores best by the objective.
 * judge_budget collects the tables in order of first appearance. For each table it sorts records
 * into no premium, over budget, no figure, or candidate, keeps the best candidate, then labels the
 * remaining within-budget cells. Records whose table has no budget keep the default verdict and an
 * empty reason.
 */
#include "risk/coverage_budget.h"

#include "text/c_format.h"

#include <algorithm>

namespace {

// The cell's figure for the objective, larger is better; nullopt when absent.
std::optional<double> score(const coverage_record& record, const std::optional<coverage_risk>& risk,
                            budget_objective objective) {
    // Turns the objective into one larger-is-better figure. Net cost is negated so the cheaper
    // cell wins: a cost of 12 per acre scores -12 and beats a cost of 20, which scores -20.
    switch (objective) {
    case budget_objective::floor:
        return risk ? risk->worst_tenth_revenue_per_acre : std::nullopt;
    case budget_objective::guarantee:
        return record.cell.guarantee_per_acre;
    case budget_objective::net_cost:
        if (risk && risk->net_cost_per_acre)
            return -*risk->net_cost_per_acre;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// A refused cell, or one without premiums, has no spend, and judge_budget reports it as
// no_premium. The dollars basis uses the total producer premium; other bases use the optional
// per-acre premium.
std::optional<double> budget_spend(const coverage_record& record, const budget_limit& limit) {
    const coverage_cell& cell = record.cell;
    if (cell.refused || !cell.premiums)
        return std::nullopt;
    if (limit.basis == budget_basis::dollars)
        return cell.premiums->producer_premium;
    return cell.premiums->producer_premium_per_acre;
}

// Whole-farm records read the farm budget; others index the crop budgets by crop number. The
// returned reference points into budget.
const std::optional<budget_limit>& budget_of(const coverage_record& record, const coverage_budget& budget) {
    return record.structure == unit_structure::whole_farm ? budget.whole_farm
                                                          : budget.crop[record.crop_number];
}

std::vector<budget_verdict> judge_budget(const std::vector<coverage_record>& records,
                                         const risk_assessment& assessment, const coverage_budget& budget) {
    // Verdicts are indexed like records and like assessment.figures.
    std::vector<budget_verdict> verdicts(records.size());
    // Table of a record: its crop, or 0 for the whole farm.
    const auto table_of = [](const coverage_record& r) {
        return r.structure == unit_structure::whole_farm ? 0 : r.crop_number;
    };
    std::vector<int> tables;
    for (const coverage_record& record : records)
        if (std::find(tables.begin(), tables.end(), table_of(record)) == tables.end())
            tables.push_back(table_of(record));

    for (const int table : tables) {
        std::optional<std::size_t> best;
        for (std::size_t k = 0; k < records.size(); ++k) {
            const coverage_record& record = records[k];
            const std::optional<budget_limit>& limit = budget_of(record, budget);
            if (table_of(record) != table || !limit)
                continue;
            // The checks run in a fixed order. A cell with no premium is never called over, and an
            // over-budget cell is never asked for its figure. With a 30-per-acre limit and a spend
            // of 34, the cell is over by an excess of 4.
            const std::optional<double> spend = budget_spend(record, *limit);
            const std::optional<double> figure = score(record, assessment.figures[k], budget.objective);
            budget_verdict& verdict = verdicts[k];
            if (!spend) {
                verdict.outcome = budget_outcome::no_premium;
                verdict.reason = "no producer premium to weigh";
            } else if (*spend > limit->amount) {
                verdict.outcome = budget_outcome::over;
                verdict.excess = *spend - limit->amount;
                verdict.reason = budget_excess_text(*limit, verdict.excess) + ": " +
                                 budget_limit_text({*spend, limit->basis}) + " against " +
                                 budget_limit_text(*limit);
            } else if (!figure) {
                verdict.outcome = budget_outcome::no_figure;
                verdict.reason = c_format("no %s figure", budget_objective_key(budget.objective));
            } else if (!best || *figure > *score(records[*best], assessment.figures[*best], budget.objective))
                best = k;
        }
        if (!best)
            continue;
        verdicts[*best].best = true;
        verdicts[*best].outcome = budget_outcome::best;
        verdicts[*best].reason = c_format("best within budget: %s", budget_objective_title(budget.objective));
        // Only cells still without a reason become not_best, so over, no_premium and no_figure
        // verdicts keep their own.
        for (std::size_t k = 0; k < records.size(); ++k)
            if (table_of(records[k]) == table && k != *best && verdicts[k].reason.empty() &&
                budget_of(records[k], budget)) {
                verdicts[k].outcome = budget_outcome::not_best;
                verdicts[k].reason =
                    c_format("within budget, but not the %s", budget_objective_title(budget.objective));
            }
    }
    return verdicts;
}
