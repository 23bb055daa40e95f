// The [Budget] group: a budget per acre or in dollars per crop and for the
// farm, and the objective, read back as written; a value no one can mean is
// named and leaves the budget as it was.

#include "model/budget_keys.h"
#include "model/memory_profile_store.h"

#include <gtest/gtest.h>

namespace {

TEST(BudgetKeys, ALimitReadsBackAsWritten) {
    struct limit_case {
        const char* text;
        std::optional<budget_limit> limit;
    };
    for (const limit_case& c :
         {limit_case{"12.5 per acre", budget_limit{12.5, budget_basis::per_acre}},
          limit_case{"2000 dollars", budget_limit{2000.0, budget_basis::dollars}},
          limit_case{"0 per acre", std::nullopt}, limit_case{"-3 dollars", std::nullopt},
          limit_case{"12.5", std::nullopt}, limit_case{"per acre", std::nullopt},
          limit_case{"12.5 per hectare", std::nullopt}, limit_case{"1e400 dollars", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_budget_limit(c.text), c.limit);
        if (c.limit) {
            EXPECT_EQ(parse_budget_limit(budget_limit_value(*c.limit)), c.limit);
        }
    }
}

TEST(BudgetKeys, TheBudgetRoundTripsAndAFaultKeepsItsField) {
    coverage_budget budget;
    budget.crop[crop_corn] = budget_limit{10.0, budget_basis::per_acre};
    budget.crop[crop_soybeans] = budget_limit{2000.0, budget_basis::dollars};
    budget.whole_farm = budget_limit{0.1, budget_basis::per_acre};
    budget.objective = budget_objective::net_cost;
    memory_profile_store store;
    save_budget(budget, store);
    coverage_budget read;
    EXPECT_TRUE(load_budget(store, read).empty());
    EXPECT_EQ(read, budget);

    store.write_string(budget_section, "Corn", "lots");
    store.write_string(budget_section, "Objective", "cheapest");
    const std::vector<std::string> problems = load_budget(store, read);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "[Budget] Corn must be an amount above 0 and \"per acre\" or \"dollars\", not \"lots\"",
                  "[Budget] Objective must be floor, guarantee or net-cost, not \"cheapest\""}));
    EXPECT_EQ(read, budget);
    EXPECT_EQ(unknown_budget_keys({"Corn", "Whole Farm", "Objective", "Korn"}),
              std::vector<std::string>{"[Budget] Korn is not a key the program reads; it is ignored"});

    // No budget writes nothing: a file without the group is a file without a budget.
    memory_profile_store empty;
    save_budget(coverage_budget{}, empty);
    coverage_budget untouched;
    untouched.objective = budget_objective::guarantee;
    EXPECT_TRUE(load_budget(empty, untouched).empty());
    EXPECT_EQ(untouched.objective, budget_objective::guarantee);
}

} // namespace
