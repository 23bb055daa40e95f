/*
 * Checks the per-cell payment figures that assess produces against outside references and against
 * one another. When yields carry no risk, a units cell is checked against a Black-76 put. With no
 * risk at all, every cell must pay nothing. Payments must rise with the coverage level, and the
 * derived per-acre, loss-ratio and bad-year figures must agree. A seed must give the same figures
 * each time. Bad assumptions must be refused by their keys, and judge_budget must mark one best
 * affordable cell per budgeted table.
 */
#include "assessed_comparison.h"
#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "risk/coverage_budget.h"
#include "risk/coverage_risk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Φ(x) computed through the complementary error function.
double standard_normal_cdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Black-76 put on a lognormal price, undiscounted: K N(-d2) - F N(-d1).
double black76_put(double forward, double strike, double volatility) {
    // σ is the whole-season volatility with no time factor. For F = 4.5, K = 3.6 and σ = 0.22, d1
    // ≈ 1.124, d2 ≈ 0.904, and the put is about 3.6·0.183 − 4.5·0.130 ≈ 0.072.
    const double d1 = (std::log(forward / strike) + volatility * volatility / 2.0) / volatility;
    const double d2 = d1 - volatility;
    return strike * standard_normal_cdf(-d2) - forward * standard_normal_cdf(-d1);
}

class RiskPayments : public ::testing::Test {
protected:
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};
    risk_assumptions assumptions;

    void SetUp() override {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
    }
};

TEST_F(RiskPayments, WithoutYieldRiskAUnitIsAPutOnThePrice) {
    // A separate corn-only policy, so the single unit added below is the whole crop.
    farm_policy corn(data);
    corn.alerts = &alerts;
    corn.inputs.crop_selected[crop_soybeans] = false;
    const double aph = 150.0;
    fixtures::add_unit(corn, crop_corn, 100, 1.0, aph, 116, 0.05);
    corn.inputs.price[crop_corn] = 4.5;
    corn.inputs.price_volatility[crop_corn] = 0.22;
    // With no yield variability, revenue is price × APH. The payment is then a put on the harvest
    // price struck at the guarantee, and the same closed form is expected with and without the
    // option.
    assumptions.yield_variability.fill(0.0);
    // 40000 draws keep the tolerance tight enough for the closed form to matter.
    assumptions.draws = 40000;

    for (const bool harvest_option : {false, true}) {
        corn.inputs.harvest_guarantee[crop_corn] = harvest_option;
        const assessed a = assess(corn, assumptions);
        int checked = 0;
        for (std::size_t k = 0; k < a.records.size(); ++k) {
            const coverage_record& record = a.records[k];
            if (record.crop_number != crop_corn || record.structure != unit_structure::units)
                continue;
            SCOPED_TRACE(std::to_string(record.coverage_level) + (harvest_option ? " with the option" : ""));
            const coverage_risk& risk = a.risk.figures[k].value();
            // The forward is the entered price, because the harvest price is drawn centred on it.
            // The strike is the coverage level's share of that price.
            const double closed_form = aph * black76_put(4.5, record.coverage_level / 100.0 * 4.5, 0.22);
            const double se_per_acre = risk.expected_payment_se / 100.0;
            // Three standard errors, and the half cent the figure is rounded to.
            EXPECT_NEAR(*risk.expected_payment_per_acre, closed_form, 3.0 * se_per_acre + 0.005);
            ++checked;
        }
        // Each pass must have met at least four units cells, so the loop cannot pass vacuously.
        EXPECT_GE(checked, 4);
    }
}

TEST_F(RiskPayments, NoPriceOrYieldRiskPaysNothingAnywhere) {
    // With no price volatility and no yield variability, every season is the expected one, and no
    // guarantee can exceed its revenue.
    policy.inputs.price_volatility.fill(0.0);
    assumptions.yield_variability.fill(0.0);
    const assessed a = assess(policy, assumptions);
    // The assumptions are valid, so figures must exist and no problem is reported.
    ASSERT_TRUE(a.risk.problems.empty());
    int cells = 0;
    for (const std::optional<coverage_risk>& risk : a.risk.figures) {
        if (!risk)
            continue;
        ++cells;
        EXPECT_EQ(risk->expected_payment, 0.0);
        EXPECT_EQ(risk->payment_chance, 0.0);
        // The bad-year figures are optional. Where present, insurance with no payment lowers the
        // bad year by exactly the net cost, within two cents of rounding.
        if (risk->bad_year_revenue_per_acre) {
            EXPECT_NEAR(*risk->bad_year_revenue_per_acre - *risk->bad_year_revenue_uninsured_per_acre,
                        -*risk->net_cost_per_acre, 0.011)
                << "a payment-free year costs the premium";
        }
    }
    // More than ten filled cells, so the zeros are not checked over an empty set.
    EXPECT_GT(cells, 10);
}

TEST_F(RiskPayments, MoreCoverageNeverPaysLessAndAnEnterpriseNeverPaysMoreThanItsUnits) {
    const coverage_comparison comparison = compare_coverage(policy.inputs, *policy.data);
    const assessed a = assess(policy, assumptions);
    for (const crop_coverage_table& table : comparison.crops) {
        // Crops with no units have no cells to compare.
        if (policy.inputs.units(table.crop_number).empty())
            continue;
        double units_before = 0.0;
        double enterprise_before = 0.0;
        for (const crop_coverage_row& row : table.rows) {
            SCOPED_TRACE(std::string(crop_display_name(table.crop_number)) + " at " +
                         std::to_string(row.coverage_level));
            const coverage_risk& units = a.at(table.crop_number, unit_structure::units, row.coverage_level);
            const coverage_risk& enterprise =
                a.at(table.crop_number, unit_structure::enterprise, row.coverage_level);
            // The rows are walked in the table's order, and each payment must be at least the one
            // before it.
            EXPECT_GE(units.expected_payment, units_before);
            EXPECT_GE(enterprise.expected_payment, enterprise_before);
            // Pooling can only lower a payment, since max(Σg − Σr, 0) ≤ Σ max(g − r, 0). Pooling
            // can only lower how often one occurs too.
            EXPECT_LE(enterprise.expected_payment, units.expected_payment);
            EXPECT_LE(enterprise.payment_chance, units.payment_chance);
            units_before = units.expected_payment;
            enterprise_before = enterprise.expected_payment;
        }
        // After the last row, the highest level must pay something, so the monotone checks are not
        // all on zeros.
        EXPECT_GT(units_before, 0.0);
    }
    double farm_before = 0.0;
    for (const whole_farm_coverage_row& row : comparison.whole_farm) {
        // The whole-farm cells are keyed by crop 0.
        const coverage_risk& farm = a.at(0, unit_structure::whole_farm, row.coverage_level);
        EXPECT_GE(farm.expected_payment, farm_before);
        farm_before = farm.expected_payment;
    }
}

TEST_F(RiskPayments, FiguresHangTogether) {
    const assessed a = assess(policy, assumptions);
    for (std::size_t k = 0; k < a.records.size(); ++k) {
        const coverage_cell& cell = a.records[k].cell;
        const coverage_risk& risk = a.risk.figures[k].value();
        SCOPED_TRACE(k);
        ASSERT_TRUE(cell.premiums);
        // The half cent is the rounding of the per-acre figure.
        EXPECT_NEAR(*risk.expected_payment_per_acre, risk.expected_payment / cell.insured_acres, 0.005);
        // The net cost is exactly the producer premium less the expected payment, both per acre.
        EXPECT_NEAR(*risk.net_cost_per_acre,
                    *cell.premiums->producer_premium_per_acre - *risk.expected_payment_per_acre, 1e-9);
        // Both figures are rounded: the ratio to 4 places, the payment to cents.
        EXPECT_NEAR(*risk.loss_ratio, risk.expected_payment / cell.premiums->premium,
                    0.00005 + 0.005 / cell.premiums->premium);
        EXPECT_GE(risk.payment_chance, 0.0);
        EXPECT_LE(risk.payment_chance, 1.0);
        // Coverage lifts the bad year by at most what it pays at the guarantee.
        EXPECT_LE(*risk.bad_year_revenue_per_acre - *risk.bad_year_revenue_uninsured_per_acre,
                  *cell.guarantee_per_acre);
        // Revenue and payment never fall below the guarantee, so no season
        // does, and a cell that pays in a tenth of the seasons has exactly that
        // at its 1-in-10 season.
        const double floor = *cell.guarantee_per_acre - *cell.premiums->producer_premium_per_acre;
        EXPECT_GE(*risk.bad_year_revenue_per_acre, floor - 0.01);
        if (a.records[k].structure == unit_structure::enterprise && risk.payment_chance >= 0.1) {
            EXPECT_NEAR(*risk.bad_year_revenue_per_acre, floor, 0.01);
        }
        // Coverage costs the worst seasons at most its producer premium.
        EXPECT_GE(*risk.worst_tenth_revenue_per_acre, *risk.worst_tenth_revenue_uninsured_per_acre -
                                                          *cell.premiums->producer_premium_per_acre - 0.01);
        // The 1-in-20 figure must also hold the floor, and it can be no better than the 1-in-10
        // figure.
        EXPECT_GE(*risk.worst_twentieth_revenue_per_acre, floor - 0.01);
        EXPECT_LE(*risk.worst_twentieth_revenue_per_acre, *risk.worst_tenth_revenue_per_acre);
        // Without insurance, the worst tenth of seasons is no better than the 1-in-10 season.
        EXPECT_LE(*risk.worst_tenth_revenue_uninsured_per_acre, *risk.bad_year_revenue_uninsured_per_acre);
    }
}

TEST_F(RiskPayments, TheSameSeedGivesTheSameFiguresAndErrorsShrinkWithDraws) {
    const assessed first = assess(policy, assumptions);
    const assessed again = assess(policy, assumptions);
    // Comparing the whole vectors of optional figures requires every cell to match exactly.
    EXPECT_EQ(first.risk.figures, again.risk.figures);

    risk_assumptions other_seed = assumptions;
    other_seed.seed += 1;
    // A different seed must change at least one drawn figure.
    EXPECT_NE(assess(policy, other_seed).risk.figures, first.risk.figures);

    risk_assumptions more = assumptions;
    // Sixteen times the draws should cut a drawn standard error by √16 = 4.
    more.draws = assumptions.draws * 16;
    const assessed finer = assess(policy, more);
    for (const unit_structure structure : {unit_structure::enterprise, unit_structure::whole_farm}) {
        SCOPED_TRACE(std::string(unit_structure_key(structure)));
        // The whole-farm cell is keyed by crop 0, and the enterprise cell by corn.
        const int crop = structure == unit_structure::whole_farm ? 0 : crop_corn;
        const coverage_risk& coarse = first.at(crop, structure, 80);
        const coverage_risk& fine = finer.at(crop, structure, 80);
        ASSERT_GT(coarse.expected_payment_se, 0.0);
        EXPECT_NEAR(coarse.expected_payment_se / fine.expected_payment_se, 4.0, 0.6) << "SE ~ 1/sqrt(N)";
        // The finer estimate must agree with the coarse one within four of the coarse errors.
        EXPECT_NEAR(fine.expected_payment, coarse.expected_payment, 4.0 * coarse.expected_payment_se);
    }
    // A units cell's expected payment is integrated, not drawn: no error, and
    // no change with the draws or the seed.
    const coverage_risk& units = first.at(crop_corn, unit_structure::units, 80);
    EXPECT_EQ(units.expected_payment_se, 0.0);
    EXPECT_EQ(finer.at(crop_corn, unit_structure::units, 80).expected_payment, units.expected_payment);
    EXPECT_EQ(assess(policy, other_seed).at(crop_corn, unit_structure::units, 80).expected_payment,
              units.expected_payment);
}

TEST_F(RiskPayments, AssumptionsNoOneCanMeanAreRefusedWithTheirKey) {
    risk_assumptions bad = assumptions;
    // Two invalid values are set, and both are reported in this order, each named by its display
    // key. Then no cell gets figures.
    bad.yield_variability[crop_soybeans] = -0.1;
    bad.crop_price_correlation = 1.5;
    const assessed a = assess(policy, bad);
    EXPECT_EQ(a.risk.problems,
              (std::vector<std::string>{"Yield Variability Soybeans must be 0 or more",
                                        "Crop Price Correlation must be a correlation from -1 to 1"}));
    for (const std::optional<coverage_risk>& risk : a.risk.figures)
        EXPECT_FALSE(risk);

    risk_assumptions impossible = assumptions;
    // A unit correlation of −0.9 with one more corn unit cannot hold together. The one problem
    // reported names every correlation that could be relaxed.
    impossible.unit_yield_correlation = -0.9;
    fixtures::add_unit(policy, crop_corn, 10, 1.0, 100, 116, 0.05);
    const assessed refused = assess(policy, impossible);
    ASSERT_EQ(refused.risk.problems.size(), 1u);
    EXPECT_EQ(
        refused.risk.problems[0],
        "The risk assumptions' correlations cannot hold together (their matrix is not positive definite): "
        "bring one or more of them closer to 0: Price Yield Correlation Corn, Price Yield Correlation "
        "Soybeans, Unit Yield Correlation, Crop Price Correlation or Crop Yield Correlation");
}

TEST_F(RiskPayments, TheBudgetMarksTheBestCellItAffordsInEachTable) {
    const assessed a = assess(policy, assumptions);
    for (const budget_objective objective :
         {budget_objective::floor, budget_objective::guarantee, budget_objective::net_cost}) {
        SCOPED_TRACE(std::string(budget_objective_key(objective)));
        coverage_budget budget;
        budget.objective = objective;
        // Only corn and the whole farm get limits, 8 and 1000 per acre. Soybeans have no budget.
        budget.crop[crop_corn] = budget_limit{8.0, budget_basis::per_acre};
        budget.whole_farm = budget_limit{1000.0, budget_basis::per_acre};
        const std::vector<budget_verdict> verdicts = judge_budget(a.records, a.risk, budget);
        std::map<int, int> marked;
        for (std::size_t k = 0; k < a.records.size(); ++k) {
            const coverage_record& record = a.records[k];
            // Cells are grouped into tables: whole-farm cells under 0, the others under their
            // crop.
            const int table = record.structure == unit_structure::whole_farm ? 0 : record.crop_number;
            if (table == crop_soybeans) {
                EXPECT_FALSE(verdicts[k].best);
                EXPECT_EQ(verdicts[k].reason, "") << "no budget, no verdict";
                continue;
            }
            // Every cell in a budgeted table gets a reason, whether or not it is marked best.
            EXPECT_FALSE(verdicts[k].reason.empty());
            if (!verdicts[k].best)
                continue;
            ++marked[table];
            EXPECT_LE(*record.cell.premiums->producer_premium_per_acre, table == 0 ? 1000.0 : 8.0);
        }
        // Exactly one cell is marked best in each budgeted table, and none in the soybean table.
        EXPECT_EQ(marked, (std::map<int, int>{{0, 1}, {crop_corn, 1}}));

        // No cell the budget affords does better by the objective than the marked one.
        const auto score = [&](std::size_t k) {
            const coverage_risk& risk = a.risk.figures[k].value();
            switch (objective) {
            case budget_objective::floor:
                return *risk.bad_year_revenue_per_acre;
            case budget_objective::guarantee:
                return *a.records[k].cell.guarantee_per_acre;
            case budget_objective::net_cost:
                return -*risk.net_cost_per_acre;
            }
            return 0.0;
        };
        for (std::size_t best = 0; best < a.records.size(); ++best) {
            if (!verdicts[best].best)
                continue;
            const bool farm = a.records[best].structure == unit_structure::whole_farm;
            for (std::size_t k = 0; k < a.records.size(); ++k) {
                const coverage_record& other = a.records[k];
                // Only cells in the marked cell's own table, and within its limit, compete with
                // it.
                if ((other.structure == unit_structure::whole_farm) != farm ||
                    (!farm && other.crop_number != a.records[best].crop_number) ||
                    *other.cell.premiums->producer_premium_per_acre > (farm ? 1000.0 : 8.0))
                    continue;
                EXPECT_LE(score(k), score(best)) << k;
            }
        }
    }
    // A default budget sets no limits, so no cell may be marked best.
    const std::vector<budget_verdict> none = judge_budget(a.records, a.risk, coverage_budget{});
    for (const budget_verdict& verdict : none)
        EXPECT_FALSE(verdict.best);
}

} // namespace
