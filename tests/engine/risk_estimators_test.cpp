// The estimators behind the expected payments: the closed form against the
// payment rules it integrates, the standard errors against the spread of the
// estimates over seeds, and the figures against the plain mean of a million
// draws.

#include "assessed_comparison.h"
#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"
#include "risk/expected_payment.h"
#include "risk/inverse_normal.h"
#include "risk/normal_cdf.h"
#include "risk/payment_rules.h"
#include "risk/risk_farm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// The reference is Φ(x) = erfc(−x/√2)/2, which keeps full relative precision in the left tail. The
// 1e-15 absolute term lets the tiny tail values pass, and the 1e-12 relative term governs near 1.
TEST(RiskEstimators, NormalCdfMatchesTheLibrary) {
    for (const double x : {-40.0, -12.0, -7.5, -7.0, -3.3, -1.0, -0.2, 0.0, 0.4, 1.7, 5.0, 8.0, 40.0}) {
        SCOPED_TRACE(x);
        const double expected = 0.5 * std::erfc(-x / std::sqrt(2.0));
        EXPECT_NEAR(normal_cdf(x), expected, 1e-15 + 1e-12 * expected);
    }
}

// The closed form against the rule itself, integrated over the price's
// quantiles by the midpoint rule.
TEST(RiskEstimators, TheClosedFormIsThePaymentRuleIntegratedOverThePrice) {
    // One payment rule to integrate: the guarantee, the projected price, a fixed yield, the
    // price's log standard deviation and whether the harvest-price option is on.
    struct payment_case {
        const char* name;
        double guarantee, price, yield, log_sd;
        bool option;
    };
    const payment_case cases[] = {
        {"strike below the price", 500.0, 4.5, 150.0, 0.2, false},
        {"strike above the price", 700.0, 4.5, 120.0, 0.3, false},
        {"option, strike below the price", 500.0, 4.5, 150.0, 0.2, true},
        {"option, strike above the price", 700.0, 4.5, 120.0, 0.3, true},
        {"option, no yield", 600.0, 4.5, 0.0, 0.25, true},
        {"no yield", 600.0, 4.5, 0.0, 0.25, false},
        {"a fixed price", 600.0, 4.5, 120.0, 0.0, true},
    };
    for (const payment_case& c : cases) {
        SCOPED_TRACE(c.name);
        // With log mean ln(price) − 0.03 − sd²/2, the lognormal's mean is price·e^−0.03. For 4.5
        // and sd 0.2 that is log mean 1.504 − 0.05 = 1.454 and a mean near 4.37. A log_sd of 0
        // makes every draw that one price.
        const lognormal_price law{std::log(c.price) - 0.03 - c.log_sd * c.log_sd / 2.0, c.log_sd};
        const int steps = 200000;
        double sum = 0.0;
        for (int k = 0; k < steps; ++k) {
            // The midpoints (k + 0.5)/steps never reach 0 or 1, so inverse_normal stays finite.
            // Each of the 200000 strips carries equal probability, so the plain average of the
            // payments is the integral.
            const double p = std::exp(law.log_mean + law.log_sd * inverse_normal((k + 0.5) / steps));
            // The guarantee is scaled by the factor for this drawn price against the projected
            // one. With yield 0 the revenue is 0, so the whole scaled guarantee is paid.
            sum +=
                revenue_shortfall(c.guarantee * harvest_guarantee_factor(c.price, p, c.option), p * c.yield);
        }
        // The tolerance scales with the guarantee: 0.05 for a guarantee of 500 and 0.07 for 700.
        EXPECT_NEAR(expected_shortfall(c.guarantee, c.price, c.option, c.yield, law), sum / steps,
                    1e-4 * c.guarantee);
    }
}

class RiskEstimatorFigures : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so data must come before policy, which is
    // built on it.
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};
    risk_assumptions assumptions;

    void SetUp() override {
        // The alerts sink is attached before the example is loaded, so anything reported during
        // loading is recorded.
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
        // Large acres keep the figures far above the cents they are rounded to.
        for (const int crop : {crop_corn, crop_soybeans})
            for (insurance_unit& unit : policy.inputs.units(crop))
                unit.acres *= 100.0;
        // Only corn gets the harvest-price option, so the corn and soybean cells exercise both
        // factor paths.
        policy.inputs.harvest_guarantee[crop_corn] = true;
    }
};

// Over many seeds the estimates of a cell spread as their standard error
// says: the ratio of the spread to the root mean square of the reported
// errors is 1 within three times its own sampling error (about 1/sqrt(2n)).
TEST_F(RiskEstimatorFigures, TheStandardErrorIsTheSpreadOverSeeds) {
    // Each assessment uses 400 draws, repeated over 200 seeds. The tolerance below is then 3/√400
    // = 0.15.
    assumptions.draws = 400;
    const int seeds = 200;
    struct cell {
        int crop;
        unit_structure structure;
        int level;
        // Running sums over the seeds: the estimates, their squares and the squares of the
        // reported standard errors.
        double sum = 0.0, squares = 0.0, se_squares = 0.0;
    };
    std::vector<cell> cells{{crop_corn, unit_structure::units, 75},
                            {crop_corn, unit_structure::enterprise, 65},
                            {crop_corn, unit_structure::enterprise, 80},
                            {0, unit_structure::whole_farm, 75}};
    for (int s = 0; s < seeds; ++s) {
        assumptions.seed = 1000 + static_cast<std::uint64_t>(s);
        const assessed a = assess(policy, assumptions);
        for (cell& c : cells) {
            // value() throws if a cell has no figures, which fails the test rather than reading an
            // empty optional.
            const coverage_risk& risk = a.risk.figures[a.index(c.crop, c.structure, c.level)].value();
            c.sum += risk.expected_payment;
            c.squares += risk.expected_payment * risk.expected_payment;
            c.se_squares += risk.expected_payment_se * risk.expected_payment_se;
        }
    }
    const double n = seeds;
    for (const cell& c : cells) {
        SCOPED_TRACE(std::string(unit_structure_key(c.structure)) + " " + std::to_string(c.crop));
        const double mean = c.sum / n;
        // This is the sample standard deviation from the running sums. fmax absorbs the small
        // negative that cancellation leaves when every estimate is equal, as it is for a units
        // cell.
        const double spread = std::sqrt(std::fmax(0.0, (c.squares - n * mean * mean) / (n - 1.0)));
        // The root mean square of the reported errors, to compare with the observed spread.
        const double se = std::sqrt(c.se_squares / n);
        if (c.structure == unit_structure::units) {
            EXPECT_EQ(se, 0.0);
            EXPECT_LT(spread, 1e-6 * mean) << "integrated, so the same on every seed";
            continue;
        }
        ASSERT_GT(se, 1.0);
        EXPECT_NEAR(spread / se, 1.0, 3.0 / std::sqrt(2.0 * n));
    }
}

// The model's farm as the assessment drew it, for the plain estimate.
risk_farm farm_of(const policy_inputs& inputs, const risk_assumptions& a, const risk_assessment& risk) {
    risk_farm farm;
    // The correlations are copied from the assumptions. The crop and unit parameters come from the
    // assessment's yield figures, so the plain draws use the same model.
    farm.unit_yield_correlation = a.unit_yield_correlation;
    farm.crop_price_correlation = a.crop_price_correlation;
    farm.crop_yield_correlation = a.crop_yield_correlation;
    for (const crop_yield_figures& figures : risk.crop_yields) {
        const int crop = figures.crop_number;
        risk_farm_crop c{crop,
                         inputs.price[crop],
                         inputs.price_volatility[crop],
                         figures.model.yield_variability,
                         figures.model.yield_skewness,
                         a.price_yield_correlation[crop],
                         {}};
        for (const insurance_unit& unit : inputs.units(crop))
            c.units.push_back({unit.aph_yield, unit.aph_yield * figures.model.expected_yield_factor,
                               figures.unit_variability, unit.insured_acres()});
        farm.crops.push_back(c);
    }
    return farm;
}

// Today's figures against the plain mean of the payments of a million
// seasons, each within three of their standard errors combined; the table
// goes to the test's output.
TEST_F(RiskEstimatorFigures, TheFiguresAgreeWithAMillionPlainDraws) {
    const assessed a = assess(policy, assumptions);
    const risk_farm farm = farm_of(policy.inputs, assumptions, a.risk);
    // std::get throws if draw_seasons returned its error string instead of draws.
    const season_draws seasons = std::get<season_draws>(draw_seasons(farm, 1000000, 7));
    const std::size_t n = static_cast<std::size_t>(seasons.draws);
    std::printf("%-10s %-10s %5s %14s %8s %14s %8s\n", "crop", "structure", "level", "figure", "se",
                "plain 1e6", "se");
    int checked = 0;
    for (std::size_t c = 0; c < farm.crops.size(); ++c) {
        const risk_farm_crop& crop = farm.crops[c];
        const bool option = policy.inputs.harvest_guarantee[crop.crop_number];
        for (const unit_structure structure : {unit_structure::units, unit_structure::enterprise}) {
            for (const int level : {70, 80}) {
                const std::size_t k = a.index(crop.crop_number, structure, level);
                const coverage_risk& risk = a.risk.figures[k].value();
                double sum = 0.0;
                double squares = 0.0;
                for (std::size_t d = 0; d < n; ++d) {
                    const double price = seasons.harvest_price[c][d];
                    // The guarantee factor depends only on the season's price and the crop's
                    // option, so every unit in the season shares it.
                    const double factor = harvest_guarantee_factor(crop.price, price, option);
                    double payment = 0.0;
                    double revenue = 0.0;
                    for (std::size_t u = 0; u < crop.units.size(); ++u) {
                        const risk_farm_unit& unit = crop.units[u];
                        const double unit_revenue =
                            price * unit_yield(unit, unit.yield_variability, seasons.unit_shape[c][u][d]);
                        // The per-acre guarantee is level% of the projected price times APH, for
                        // example 0.8 · 4.5 · 150 = 540.
                        const double guarantee = level / 100.0 * crop.price * unit.aph_yield;
                        payment += revenue_shortfall(guarantee * factor, unit_revenue) * unit.insured_acres;
                        revenue += unit_revenue * unit.insured_acres;
                    }
                    // For an enterprise, the summed unit payments are replaced by one shortfall:
                    // the cell's total guarantee against the pooled revenue. The unit loop still
                    // runs, because it is what builds that revenue.
                    if (structure == unit_structure::enterprise)
                        payment = revenue_shortfall(*a.records[k].cell.guarantee_per_acre *
                                                        a.records[k].cell.insured_acres * factor,
                                                    revenue);
                    sum += payment;
                    squares += payment * payment;
                }
                const double mean = sum / n;
                // The standard error of the mean, about the standard deviation of a single payment
                // divided by √n.
                const double se = std::sqrt((squares / n - mean * mean) / (n - 1.0));
                std::printf("%-10s %-10s %5d %14.2f %8.2f %14.2f %8.2f\n",
                            std::string(crop_display_name(crop.crop_number)).c_str(),
                            std::string(unit_structure_key(structure)).c_str(), level, risk.expected_payment,
                            risk.expected_payment_se, mean, se);
                // The two errors are independent, so they combine by hypot. The 0.01 allows for
                // the figure's rounding to cents.
                EXPECT_NEAR(risk.expected_payment, mean,
                            3.0 * std::hypot(risk.expected_payment_se, se) + 0.01)
                    << crop_display_name(crop.crop_number) << " " << unit_structure_key(structure) << " "
                    << level;
                ++checked;
            }
        }
    }
    // Two crops, two structures and two levels make 8 cells, so this also confirms the farm has
    // both crops.
    EXPECT_EQ(checked, 8);
}

} // namespace
