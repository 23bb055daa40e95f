#pragma once

#include "county/crops.h"
#include "risk/coverage_risk.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What "best" means within a budget.
enum class budget_objective {
    floor,     // highest average revenue per acre over the worst tenth of seasons
    guarantee, // highest guarantee per acre
    net_cost,  // lowest net cost per acre
};

// "floor", "guarantee", "net-cost"; nullopt for any other name.
std::optional<budget_objective> budget_objective_named(std::string_view name);
std::string_view budget_objective_key(budget_objective objective);
// "highest revenue in the worst tenth of seasons", "highest guarantee", "lowest net cost".
std::string_view budget_objective_title(budget_objective objective);

// The producer premium per acre the farmer can spend: per crop and for the
// whole-farm unit; an empty budget marks nothing in its table.
struct coverage_budget {
    per_crop<std::optional<double>> crop;
    std::optional<double> whole_farm;
    budget_objective objective = budget_objective::floor;
};

// Every table (a crop's units and enterprise cells; the whole farm) gets one
// best cell: the one within its budget that does best by the objective (the
// first of equals). Every other cell says why it was passed over.
struct budget_verdict {
    bool best = false;
    std::string reason; // empty when the table has no budget
};

std::vector<budget_verdict> judge_budget(const std::vector<coverage_record>& records,
                                         const risk_assessment& assessment, const coverage_budget& budget);
