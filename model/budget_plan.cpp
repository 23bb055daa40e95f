#include "model/budget_plan.h"

#include "text/field_text.h"

std::optional<budget_objective> budget_objective_named(std::string_view name) {
    for (const budget_objective objective : all_budget_objectives)
        if (budget_objective_key(objective) == name)
            return objective;
    return std::nullopt;
}

std::string_view budget_objective_key(budget_objective objective) {
    switch (objective) {
    case budget_objective::floor:
        return "floor";
    case budget_objective::guarantee:
        return "guarantee";
    case budget_objective::net_cost:
        return "net-cost";
    }
    return {};
}

std::string_view budget_objective_title(budget_objective objective) {
    switch (objective) {
    case budget_objective::floor:
        return "highest revenue in the worst tenth of seasons";
    case budget_objective::guarantee:
        return "highest guarantee";
    case budget_objective::net_cost:
        return "lowest net cost";
    }
    return {};
}

std::string_view budget_objective_reason(budget_objective objective) {
    switch (objective) {
    case budget_objective::floor:
        return "the best average in the worst tenth of seasons";
    case budget_objective::guarantee:
        return "the highest guarantee";
    case budget_objective::net_cost:
        return "the lowest net cost";
    }
    return {};
}

std::string budget_limit_text(const budget_limit& limit) {
    if (limit.basis == budget_basis::per_acre)
        return "$" + format_decimal_field(limit.amount, 2) + "/acre";
    return "$" + format_decimal_field(limit.amount, 0);
}

std::string budget_excess_text(const budget_limit& limit, double excess) {
    return "over budget by " + budget_limit_text({excess, limit.basis});
}

bool coverage_budget::any() const {
    if (whole_farm)
        return true;
    for (const std::optional<budget_limit>& limit : crop)
        if (limit)
            return true;
    return false;
}

std::string budget_summary(const coverage_budget& budget, const per_crop<bool>& shown) {
    std::string limits;
    for (const int crop : all_crops())
        if (shown[crop] && budget.crop[crop])
            limits += (limits.empty() ? "" : ", ") + std::string(crop_display_name(crop)) + " " +
                      budget_limit_text(*budget.crop[crop]);
    if (budget.whole_farm)
        limits +=
            (limits.empty() ? "" : ", ") + std::string("whole farm ") + budget_limit_text(*budget.whole_farm);
    if (limits.empty())
        return {};
    return "Budget for producer premium: " + limits + "; the best coverage within it has the " +
           std::string(budget_objective_title(budget.objective)) + ".";
}
