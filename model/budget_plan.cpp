/*
 * Maps each budget objective to its file key, title and reason through one table, and writes
 * budget limits, their excess and a one-line summary for the quote. Lookups by objective fall back
 * to empty words for a value not in the table, while lookup by name returns nullopt instead.
 */
#include "model/budget_plan.h"

#include "text/field_text.h"

namespace {

// Each objective's words, once: its key in files and on the command line, its
// title in the window and on the quote, and the reason a choice gives.
struct objective_words {
    budget_objective objective;
    std::string_view key;
    std::string_view title;
    std::string_view reason;
};

constexpr objective_words objectives[] = {
    {budget_objective::floor, "floor", "highest revenue in the worst tenth of seasons",
     "the best average in the worst tenth of seasons"},
    {budget_objective::guarantee, "guarantee", "highest guarantee", "the highest guarantee"},
    {budget_objective::net_cost, "net-cost", "lowest net cost", "the lowest net cost"},
};

const objective_words& words_of(budget_objective objective) {
    for (const objective_words& words : objectives)
        if (words.objective == objective)
            return words;
    // An objective outside the table gets an empty key, title and reason rather than failing.
    static constexpr objective_words none{};
    return none;
}

} // namespace

std::optional<budget_objective> budget_objective_named(std::string_view name) {
    for (const objective_words& words : objectives)
        if (words.key == name)
            return words.objective;
    return std::nullopt;
}

std::string_view budget_objective_key(budget_objective objective) {
    return words_of(objective).key;
}

std::string_view budget_objective_title(budget_objective objective) {
    return words_of(objective).title;
}

std::string_view budget_objective_reason(budget_objective objective) {
    return words_of(objective).reason;
}

std::string budget_limit_text(const budget_limit& limit) {
    if (limit.basis == budget_basis::per_acre)
        return "$" + format_decimal_field(limit.amount, 2) + "/acre";
    return "$" + format_decimal_field(limit.amount, 0);
}

std::string budget_excess_text(const budget_limit& limit, double excess) {
    // The excess is written in the limit's own basis, so a per-acre limit reports its excess per
    // acre.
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
    // Crops come in all_crops order, each only if shown and budgeted, and the whole farm comes
    // last. For example, Corn at 10 per acre alone gives "Corn $10.00/acre".
    for (const int crop : all_crops())
        if (shown[crop] && budget.crop[crop])
            limits += (limits.empty() ? "" : ", ") + std::string(crop_display_name(crop)) + " " +
                      budget_limit_text(*budget.crop[crop]);
    if (budget.whole_farm)
        limits +=
            (limits.empty() ? "" : ", ") + std::string("whole farm ") + budget_limit_text(*budget.whole_farm);
    // With no limit to name the summary is empty, whatever the objective is.
    if (limits.empty())
        return {};
    return "Budget for producer premium: " + limits + "; the best coverage within it has the " +
           std::string(budget_objective_title(budget.objective)) + ".";
}
