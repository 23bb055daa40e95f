#pragma once

#include "model/budget_plan.h"
#include "risk/coverage_risk.h"

#include <string>
#include <vector>

// Why a cell was or was not the best within its table's budget.
enum class budget_outcome {
    none,       // the table has no budget
    best,       // within budget, best by the objective (the first of equals)
    no_premium, // no producer premium to weigh
    over,       // over budget
    no_figure,  // within budget, but the objective's figure could not be formed
    not_best,   // within budget, but another does better by the objective
};

// Every table (a crop's units and enterprise cells; the whole farm) gets one
// best cell: the one within its budget that does best by the objective.
// Every other cell says why it was passed over.
struct budget_verdict {
    bool best = false;
    budget_outcome outcome = budget_outcome::none;
    double excess = 0.0; // over: by how much, in the budget's own terms
    std::string reason;  // empty when the table has no budget
};

std::vector<budget_verdict> judge_budget(const std::vector<coverage_record>& records,
                                         const risk_assessment& assessment, const coverage_budget& budget);

// The cell's producer premium in the budget's terms (per acre, or dollars); nullopt when it has none.
std::optional<double> budget_spend(const coverage_record& record, const budget_limit& limit);
// The budget that applies to the record's table.
const std::optional<budget_limit>& budget_of(const coverage_record& record, const coverage_budget& budget);
