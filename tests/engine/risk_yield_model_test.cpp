/*
 * Checks the Monte Carlo risk figures against closed forms and numeric integrals. A yield is
 * modelled as APH·(1 + c·shape(Z)) with Z standard normal. yield_shape turns Z into a variable
 * with mean 0, variance 1 and the chosen skewness. assess returns coverage records and risk
 * figures under the same index k, found with a.index by crop, unit structure and level. Further
 * tests fit trend, variability and skewness from yield histories, blend them with defaults by the
 * number of years, and check that the implied variability makes the expected payment equal the
 * premium.
 */
#include "assessed_comparison.h"
#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "risk/coverage_risk.h"
#include "risk/crop_yield_model.h"
#include "risk/inverse_normal.h"
#include "risk/yield_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double pi = 3.14159265358979323846;

// The standard normal density φ(z).
double normal_density(double z) {
    return std::exp(-z * z / 2.0) / std::sqrt(2.0 * pi);
}

// Φ(x) computed through erfc, which keeps its precision deep in the lower tail where 1 − erf would
// cancel.
double normal_cdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// The integral of f(Z) over the standard normal, by Simpson's rule on -10..10.
double normal_expectation(const std::function<double(double)>& f) {
    // 40000 steps (an even count, as Simpson's rule needs) give h = 0.0005. The normal mass beyond
    // ±10 is negligible at these tolerances.
    const int steps = 40000;
    const double h = 20.0 / steps;
    double sum = 0.0;
    for (int k = 0; k <= steps; ++k) {
        const double z = -10.0 + k * h;
        // Simpson weights run 1, 4, 2, 4, …, 4, 1: endpoints 1, odd points 4, interior even points
        // 2.
        const double weight = k == 0 || k == steps ? 1.0 : k % 2 == 1 ? 4.0 : 2.0;
        sum += weight * f(z) * normal_density(z);
    }
    return sum * h / 3.0;
}

// The moments are integrated over Z rather than sampled, so shape must be an exact function of Z.
// Both signs and a skewness as strong as −2 are covered.
TEST(YieldShape, HasMeanZeroVarianceOneAndTheSkewnessAsked) {
    for (const double skewness : {0.0, -0.05, -0.5, -0.82, -2.0, 0.4}) {
        SCOPED_TRACE(skewness);
        const yield_shape shape(skewness);
        EXPECT_NEAR(normal_expectation([&](double z) { return shape(z); }), 0.0, 1e-9);
        EXPECT_NEAR(normal_expectation([&](double z) { return shape(z) * shape(z); }), 1.0, 1e-8);
        EXPECT_NEAR(normal_expectation([&](double z) { return std::pow(shape(z), 3.0); }), skewness, 1e-6);
        EXPECT_LT(shape(-1.0), shape(1.0)) << "a better season draws a better yield";
    }
}

// A Corn-only policy with a fixed price: zero price volatility leaves yield as the only risk, and
// 40000 draws keep the Monte Carlo error inside the tolerances below.
class RiskYieldModel : public ::testing::Test {
protected:
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy corn{data};
    risk_assumptions assumptions;
    static constexpr double price = 4.5;

    void SetUp() override {
        corn.alerts = &alerts;
        corn.inputs.crop_selected[crop_soybeans] = false;
        corn.inputs.price[crop_corn] = price;
        corn.inputs.price_volatility[crop_corn] = 0.0;
        assumptions.draws = 40000;
    }
};

// With the price fixed, a unit pays the price times its yield shortfall:
// E max(0, K - Y) for Y = APH (1 + c shape(Z)), against the integral over
// the shape's density (for the normal, its closed form).
TEST_F(RiskYieldModel, WithoutPriceRiskAUnitPaysItsExpectedYieldShortfall) {
    const double aph = 150.0;
    const double c = 0.2;
    fixtures::add_unit(corn, crop_corn, 100, 1.0, aph, 116, 0.05);
    assumptions.yield_variability[crop_corn] = c;
    for (const double skewness : {0.0, -0.82}) {
        assumptions.yield_skewness[crop_corn] = skewness;
        const assessed a = assess(corn, assumptions);
        ASSERT_TRUE(a.risk.problems.empty());
        const yield_shape shape(skewness);
        for (const int level : {65, 75, 85}) {
            SCOPED_TRACE(std::to_string(level) + "% at skewness " + std::to_string(skewness));
            // Each level's cell with optional units is checked separately; k indexes both records
            // and risk figures.
            const std::size_t k = a.index(crop_corn, unit_structure::units, level);
            const coverage_risk& risk = a.risk.figures[k].value();
            // The strike is the level times APH, e.g. 75% of 150 bu gives 112.5 bu.
            const double strike = level / 100.0 * aph;
            double expected = 0.0;
            if (skewness == 0.0) {
                // For a normal yield, E max(0, K − Y) = (K − μ)Φ(d) + σφ(d) with μ = APH and σ =
                // APH·c. At 75%, d = (112.5 − 150)/30 = −1.25.
                const double d = (strike - aph) / (aph * c);
                expected = price * ((strike - aph) * normal_cdf(d) + aph * c * normal_density(d));
            } else {
                expected = price * normal_expectation([&](double z) {
                               // The yield is floored at zero before the shortfall is taken, so a
                               // draw deep in the skewed left tail pays the whole strike.
                               return std::fmax(0.0, strike - aph * std::fmax(0.0, 1.0 + c * shape(z)));
                           });
            }
            // The allowance is three standard errors of the figure, scaled down by 100 here and by
            // 300 for three units below, plus half a cent.
            EXPECT_NEAR(*risk.expected_payment_per_acre, expected,
                        3.0 * risk.expected_payment_se / 100.0 + 0.005);
        }
    }
}

// Three equal units: each varies more than the farm, so the crop's pooled
// yield (what an enterprise unit is paid on) varies as entered.
TEST_F(RiskYieldModel, AnEnterpriseOfEqualUnitsIsPaidOnTheFarmVariabilityEntered) {
    const double aph = 150.0;
    const double c = 0.2;
    for (int u = 0; u < 3; ++u)
        fixtures::add_unit(corn, crop_corn, 100, 1.0, aph, 116, 0.05);
    assumptions.yield_variability[crop_corn] = c;
    assumptions.yield_skewness[crop_corn] = 0.0;
    const assessed a = assess(corn, assumptions);
    ASSERT_EQ(a.risk.crop_yields.size(), 1u);
    // The mean of n equal units with pairwise correlation ρ has variance σ²(ρ + (1 − ρ)/n). With ρ
    // = 0.8 and n = 3, each unit gets 0.2/√0.8667 ≈ 0.2148 so that the pool varies by 0.2.
    EXPECT_NEAR(a.risk.crop_yields[0].unit_variability, c / std::sqrt(0.8 + 0.2 / 3.0), 1e-12);
    for (const int level : {70, 80}) {
        SCOPED_TRACE(level);
        const std::size_t k = a.index(crop_corn, unit_structure::enterprise, level);
        const coverage_risk& risk = a.risk.figures[k].value();
        // The strike in bushels is the rated enterprise guarantee per acre divided by the fixed
        // price.
        const double strike = *a.records[k].cell.guarantee_per_acre / price;
        const double d = (strike - aph) / (aph * c);
        const double expected = price * ((strike - aph) * normal_cdf(d) + aph * c * normal_density(d));
        EXPECT_NEAR(*risk.expected_payment_per_acre, expected,
                    3.0 * risk.expected_payment_se / 300.0 + 0.005);
    }
}

// A factor of 1.05 raises the yields drawn while the guarantee stays tied to APH, so the expected
// payment must fall by more than a tenth.
TEST_F(RiskYieldModel, TheExpectedYieldFactorMovesTheYieldNotTheGuarantee) {
    fixtures::add_unit(corn, crop_corn, 100, 1.0, 150, 116, 0.05);
    const assessed at_aph = assess(corn, assumptions);
    assumptions.expected_yield_factor[crop_corn] = 1.05;
    const assessed above = assess(corn, assumptions);
    const std::size_t k = at_aph.index(crop_corn, unit_structure::units, 75);
    EXPECT_EQ(at_aph.records[k].cell.guarantee_per_acre, above.records[k].cell.guarantee_per_acre);
    EXPECT_LT(above.risk.figures[k]->expected_payment, 0.9 * at_aph.risk.figures[k]->expected_payment);
}

// A history made of the shape's own quantiles around a known line, in an
// order unrelated to the years, reads back as the line, variability and
// skewness it was made with.
TEST(YieldHistoryFit, ASyntheticHistoryReadsBackItsTrendVariabilityAndSkewness) {
    const int years = 60;
    const double c = 0.15;
    const double skewness = -0.8;
    const yield_shape shape(skewness);
    yield_history history;
    for (int t = 0; t < years; ++t) {
        const int rank = (t * 37) % years; // 37 is prime to 60: every rank once
        // Midpoint quantiles (rank + 0.5)/60 make the sample follow the shape's distribution with
        // no random noise.
        const double z = inverse_normal((rank + 0.5) / years);
        const double line = 120.0 + 1.5 * t;
        // The years run 1960 to 2019, so the projection is for 2020, at line value 120 + 1.5·60 =
        // 210.
        history.push_back({1960 + t, line * (1.0 + c * shape(z))});
    }
    const auto fitted = fit_yield_history(history);
    const history_figures& f = std::get<history_figures>(fitted);
    EXPECT_EQ(f.projected_year, 2020);
    // Two standard errors of a line through 60 years with deviations of
    // about 0.15 x 165 bu: 0.19 bu a year for its slope, 6.5 bu at year 61.
    EXPECT_NEAR(f.trend_per_year, 1.5, 0.4);
    EXPECT_NEAR(f.expected_yield, 120.0 + 1.5 * 60, 13.0);
    EXPECT_NEAR(*f.variability, c, 0.015);
    EXPECT_NEAR(*f.skewness, skewness, 0.3);

    risk_assumptions a;
    a.yield_histories[crop_corn] = history;
    const crop_yield_model m = std::get<crop_yield_model>(crop_yield_model_of(a, crop_corn));
    // History weight is years/(years + 5): five default years stand against 60 fitted ones.
    EXPECT_NEAR(m.history_weight, 60.0 / 65.0, 1e-15);
    // Variability blends the fitted value with the 0.20 default by the same 60:5 weights.
    EXPECT_NEAR(m.yield_variability, (60.0 * *f.variability + 5.0 * 0.20) / 65.0, 1e-12);
    EXPECT_NEAR(m.expected_yield_factor, (60.0 * f.expected_yield / f.mean_yield + 5.0) / 65.0, 1e-12);
    // Skewness uses 20 default years at −0.5, giving weights of 60/80 and 20/80.
    EXPECT_NEAR(m.yield_skewness, (60.0 * *f.skewness + 20.0 * -0.5) / 80.0, 1e-12);
}

TEST(YieldHistoryFit, AShortHistoryLeansOnTheDefaultsAndABadOneIsRefusedByItsKey) {
    risk_assumptions a;
    a.yield_histories[crop_corn] = {{2022, 180.0}, {2023, 200.0}};
    const crop_yield_model two = std::get<crop_yield_model>(crop_yield_model_of(a, crop_corn));
    // Two years weigh 2/7. With no fitted variability or skewness, the defaults come through
    // exactly.
    EXPECT_NEAR(two.history_weight, 2.0 / 7.0, 1e-15);
    EXPECT_DOUBLE_EQ(two.expected_yield_factor, 1.0) << "two years give a level, not a trend";
    EXPECT_EQ(two.yield_variability, 0.20);
    EXPECT_EQ(two.yield_skewness, -0.5);
    // Mean 190 bu, projected to 2024, the year after the last one given.
    EXPECT_EQ(history_summary(two, crop_corn), "from 2 years: expected 190.0 bu in 2024");

    a.yield_histories[crop_corn] = {{2021, 0.0}, {2022, 0.0}};
    EXPECT_EQ(std::get<std::string>(crop_yield_model_of(a, crop_corn)),
              "Yield History Corn cannot be used: it holds no yield above 0");
    // The fitted line falls 97 bu a year: mean 152.5 at mid-2020.5 reaches −90 bu at 2023, so the
    // history is refused.
    a.yield_histories[crop_corn] = {{2019, 300.0}, {2020, 200.0}, {2021, 100.0}, {2022, 10.0}};
    EXPECT_EQ(std::get<std::string>(crop_yield_model_of(a, crop_corn)),
              "Yield History Corn cannot be used: its trend falls to no yield by 2023");
}

// At the variability the rates price, the chosen cell's expected payment is
// its total premium, within the figures' Monte Carlo error.
TEST_F(RiskYieldModel, TheImpliedVariabilityPaysThePremium) {
    farm_policy farm(data);
    farm.alerts = &alerts;
    fixtures::load_whole_farm_example(farm);
    assumptions.draws = 10000;
    const assessed a = assess(farm, assumptions);
    int checked = 0;
    for (std::size_t k = 0; k < a.records.size(); ++k) {
        const std::optional<coverage_risk>& risk = a.risk.figures[k];
        // Cells without risk figures or without an implied variability are skipped; the count at
        // the end checks that exactly four are left.
        if (!risk || !risk->implied_yield_variability)
            continue;
        const coverage_record& record = a.records[k];
        SCOPED_TRACE(std::string(crop_display_name(record.crop_number)) + " " +
                     std::string(unit_structure_key(record.structure)));
        EXPECT_TRUE(record.cell.chosen);
        risk_assumptions implied = assumptions;
        implied.yield_variability[record.crop_number] = *risk->implied_yield_variability;
        const assessed again = assess(farm, implied);
        const coverage_risk& at = again.risk.figures[k].value();
        // The allowance is three standard errors plus one dollar of premium.
        EXPECT_NEAR(at.expected_payment, record.cell.premiums->premium, 3.0 * at.expected_payment_se + 1.0);
        ++checked;
    }
    EXPECT_EQ(checked, 4); // Corn and Soybeans, units and enterprise
}

} // namespace

namespace {

// A unit's own history moves that unit alone: its expected yield and
// variability, blended with what the crop's model gives it.
TEST(YieldHistoryFit, AUnitsOwnHistoryMovesThatUnitAlone) {
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy corn(data);
    corn.alerts = &alerts;
    corn.inputs.crop_selected[crop_soybeans] = false;
    fixtures::add_unit(corn, crop_corn, 100, 1.0, 150, 116, 0.05);
    fixtures::add_unit(corn, crop_corn, 100, 1.0, 150, 116, 0.05);
    risk_assumptions a;
    // Only the second unit (index 1) has a history, so unit_number 2 is the only unit model
    // listed.
    a.unit_yield_histories[crop_corn][1] = {{2018, 140}, {2019, 150}, {2020, 130}, {2021, 165}, {2022, 160}};
    const std::vector<coverage_record> records = comparison_records(compare_coverage(corn.inputs, data));
    const risk_assessment risk = assess_coverage_risk(corn.inputs, data, a, records);
    ASSERT_TRUE(risk.problems.empty());
    ASSERT_EQ(risk.crop_yields.size(), 1u);
    const crop_yield_figures& yields = risk.crop_yields[0];
    ASSERT_EQ(yields.units.size(), 1u);
    const unit_yield_model& unit = yields.units[0];
    EXPECT_EQ(unit.unit_number, 2);
    EXPECT_EQ(unit.history.years, 5);
    // Five unit years against five default years give a weight of one half.
    EXPECT_NEAR(unit.history_weight, 0.5, 1e-15);
    EXPECT_NEAR(unit.expected_yield_factor, 0.5 * unit.history.expected_yield / unit.history.mean_yield + 0.5,
                1e-12);
    // The unit's variability blends its own history with the crop's per-unit figure, not with the
    // entered crop variability.
    EXPECT_NEAR(unit.yield_variability, 0.5 * *unit.history.variability + 0.5 * yields.unit_variability,
                1e-12);

    // An all-zero history for the first unit is refused under the key "Unit 1".
    a.unit_yield_histories[crop_corn][0] = {{2022, 0}};
    EXPECT_EQ(
        assess_coverage_risk(corn.inputs, data, a, records).problems,
        std::vector<std::string>{"Yield History Corn Unit 1 cannot be used: it holds no yield above 0"});
}

} // namespace
