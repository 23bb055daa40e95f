#pragma once

#include "county/crops.h"

#include <optional>
#include <string>
#include <string_view>

// What the farmer can spend on producer premium and what "best" means within
// it: kept with the scenario in its [Budget] group (model/budget_keys.h),
// weighed by risk/coverage_budget.h.

// What "best" means within a budget.
enum class budget_objective {
    floor,     // highest average revenue per acre over the worst tenth of seasons
    guarantee, // highest guarantee per acre
    net_cost,  // lowest net cost per acre
};

inline constexpr budget_objective all_budget_objectives[] = {
    budget_objective::floor, budget_objective::guarantee, budget_objective::net_cost};

// "floor", "guarantee", "net-cost"; nullopt for any other name.
std::optional<budget_objective> budget_objective_named(std::string_view name);
std::string_view budget_objective_key(budget_objective objective);
// "highest revenue in the worst tenth of seasons", "highest guarantee", "lowest net cost".
std::string_view budget_objective_title(budget_objective objective);
// How the choice line says why the best cell won: "the best average in the worst tenth of seasons".
std::string_view budget_objective_reason(budget_objective objective);

// A budget is producer premium per acre, or in dollars for the crop's (or the farm's) acres.
enum class budget_basis { per_acre, dollars };

struct budget_limit {
    double amount = 0.0;
    budget_basis basis = budget_basis::per_acre;
    bool operator==(const budget_limit&) const = default;
};

// "$10.00/acre", "$2,000".
std::string budget_limit_text(const budget_limit& limit);
// "over budget by $2.05/acre", in the limit's own terms.
std::string budget_excess_text(const budget_limit& limit, double excess);

// Per crop and for the whole-farm unit; an empty budget marks nothing in its table.
struct coverage_budget {
    per_crop<std::optional<budget_limit>> crop;
    std::optional<budget_limit> whole_farm;
    budget_objective objective = budget_objective::floor;

    bool any() const;
    bool operator==(const coverage_budget&) const = default;
};

// One line for the quote: "Budget: Corn $10.00/acre, Soybeans $2,000; best by the highest revenue in the
// worst tenth of seasons." Empty when no budget is set for a crop in `shown` or the whole farm.
std::string budget_summary(const coverage_budget& budget, const per_crop<bool>& shown);
