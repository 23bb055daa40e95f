/*
 * Checks the sampling pieces under the risk model. These are the inverse normal against known
 * quantiles and a round trip, and the portable log and exp against the standard library. The
 * random stream is checked for repeatability and its open unit interval, and cholesky_factor for
 * reconstruction and refusal of impossible matrices. Finally, draw_seasons is checked on a
 * two-crop farm for the assumed means, correlations and skew, and for returning an error string
 * when the correlations cannot hold together.
 */
#include "risk/cholesky.h"
#include "risk/inverse_normal.h"
#include "risk/portable_math.h"
#include "risk/random_stream.h"
#include "risk/risk_farm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RiskSampling, InverseNormalMatchesKnownQuantiles) {
    struct quantile {
        double p, x;
    };
    for (const quantile q : {quantile{0.5, 0.0},
                             {0.975, 1.959963984540054},
                             {0.1, -1.2815515655446004},
                             {0.999, 3.090232306167813},
                             {1e-10, -6.361340902404056}}) {
        SCOPED_TRACE(q.p);
        // The tolerance is relative for large quantiles and absolute 1e-12 near the centre.
        EXPECT_NEAR(inverse_normal(q.p), q.x, 1e-12 * std::max(1.0, std::fabs(q.x)));
    }
    // Round trip through the normal CDF across the three regions.
    for (const double p : {1e-8, 0.001, 0.02, 0.07, 0.3, 0.6, 0.93, 0.9999}) {
        const double x = inverse_normal(p);
        // The error-function CDF must return p to a relative 1e-13, so the tail p = 1e-8 is
        // checked as tightly as the centre.
        EXPECT_NEAR(0.5 * std::erfc(-x / std::sqrt(2.0)), p, 1e-14 + 1e-13 * p);
    }
}

TEST(RiskSampling, PortableLogAndExpAgreeWithTheLibraryToTheLastBits) {
    for (const double x :
         {1e-300, 1e-20, 0.001, 0.3, 0.7071, 0.99999, 1.0, 1.00001, 2.0, 3.75, 1e10, 1e300}) {
        SCOPED_TRACE(x);
        // The tolerance is relative to |log x| but never below 4e-16 absolute, which covers x near
        // 1, where log x is near 0.
        EXPECT_NEAR(portable_log(x), std::log(x), 4e-16 * std::max(1.0, std::fabs(std::log(x))));
    }
    for (const double x : {-700.0, -30.5, -1.0, -0.3466, -1e-9, 0.0, 1e-9, 0.2, 0.6931, 1.0, 5.5, 700.0}) {
        SCOPED_TRACE(x);
        // A ratio test, so values from e^−700 to e^700, near both ends of the double range, are
        // judged alike.
        EXPECT_NEAR(portable_exp(x) / std::exp(x), 1.0, 1e-15);
    }
}

TEST(RiskSampling, StreamRepeatsForASeedAndStaysInsideTheUnitInterval) {
    // Two streams on seed 7 must match draw for draw, and seed 8 must differ somewhere.
    random_stream a(7), b(7), c(8);
    bool differs = false;
    for (int k = 0; k < 1000; ++k) {
        const double u = a.next_open_unit();
        EXPECT_EQ(u, b.next_open_unit());
        EXPECT_GT(u, 0.0);
        EXPECT_LT(u, 1.0);
        // It is enough that one of the 1000 draws differs between seeds 7 and 8.
        differs = differs || u != c.next_open_unit();
    }
    EXPECT_TRUE(differs);
}

TEST(RiskSampling, CholeskyFactorsAPositiveDefiniteMatrixAndRefusesOthers) {
    square_matrix m(3);
    // A symmetric correlation matrix with a unit diagonal and moderate off-diagonals, so a factor
    // must exist.
    const double values[9] = {1.0, 0.5, -0.3, 0.5, 1.0, 0.2, -0.3, 0.2, 1.0};
    m.values.assign(values, values + 9);
    const std::optional<square_matrix> l = cholesky_factor(m);
    ASSERT_TRUE(l);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            double product = 0.0;
            for (std::size_t k = 0; k < 3; ++k)
                product += l->at(i, k) * l->at(j, k);
            EXPECT_NEAR(product, m.at(i, j), 1e-15);
        }

    // Three variables cannot each be -0.9 correlated with the others, and two
    // perfectly correlated ones leave no room for a factor.
    square_matrix impossible(3);
    impossible.values = {1.0, -0.9, -0.9, -0.9, 1.0, -0.9, -0.9, -0.9, 1.0};
    EXPECT_FALSE(cholesky_factor(impossible));
    square_matrix singular(2);
    // Two perfectly correlated variables give a singular matrix, with no factor.
    singular.values = {1.0, 1.0, 1.0, 1.0};
    EXPECT_FALSE(cholesky_factor(singular));
}

risk_farm two_crop_farm() {
    risk_farm farm;
    farm.unit_yield_correlation = 0.8;
    farm.crop_price_correlation = 0.5;
    farm.crop_yield_correlation = 0.4;
    // Crop 1 has price 4, two units correlated 0.8, no skew and price-yield −0.3. Crop 2 has price
    // 10, one unit, skewness −0.8 and price-yield −0.2.
    farm.crops.push_back({1, 4.0, 0.2, 0.2, 0.0, -0.3, {{150, 150, 0.2, 100}, {140, 140, 0.2, 50}}});
    farm.crops.push_back({2, 10.0, 0.15, 0.15, -0.8, -0.2, {{50, 50, 0.15, 80}}});
    return farm;
}

// A Pearson correlation, with the means built from a[k]/n terms.
double sample_correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        ma += a[k] / n;
        mb += b[k] / n;
    }
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        sab += (a[k] - ma) * (b[k] - mb);
        saa += (a[k] - ma) * (a[k] - ma);
        sbb += (b[k] - mb) * (b[k] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

TEST(RiskSampling, SeasonsHaveTheAssumedMeansAndCorrelations) {
    const risk_farm farm = two_crop_farm();
    const auto drawn = draw_seasons(farm, 40000, 11);
    const season_draws& s = std::get<season_draws>(drawn);
    double mean_price = 0.0;
    for (const double p : s.harvest_price[0])
        mean_price += p / s.draws;
    // The harvest price's mean must land on the entered price, 4.0.
    EXPECT_NEAR(mean_price, 4.0, 0.02) << "the harvest price is centred on the entered price";

    std::vector<double> log_corn(s.harvest_price[0].size()), log_soy(log_corn.size());
    for (std::size_t k = 0; k < log_corn.size(); ++k) {
        log_corn[k] = std::log(s.harvest_price[0][k]);
        log_soy[k] = std::log(s.harvest_price[1][k]);
    }
    // The log prices must carry the crop price correlation, 0.5.
    EXPECT_NEAR(sample_correlation(log_corn, log_soy), 0.5, 0.02);
    // Skewness 0 is the normal itself; the skewed shape's rank correlations
    // are the normals', its Pearson ones a little lower.
    EXPECT_NEAR(sample_correlation(s.unit_shape[0][0], s.unit_shape[0][1]), 0.8, 0.02);
    // Units of different crops carry the crop yield correlation, 0.4. The margin is wider because
    // crop 2's shape is skewed.
    EXPECT_NEAR(sample_correlation(s.unit_shape[0][0], s.unit_shape[1][0]), 0.4, 0.03);
    EXPECT_NEAR(sample_correlation(log_corn, s.unit_shape[0][0]), -0.3, 0.02);
    // Crop 1's price reaches crop 2's unit only through crop 2's price. That gives 0.5 × −0.2 =
    // −0.1.
    EXPECT_NEAR(sample_correlation(log_corn, s.unit_shape[1][0]), 0.5 * -0.2, 0.02);

    // Raw moments of crop 2's shape. With mean 0 and variance 1, the third moment is the skewness,
    // expected at −0.8.
    double mean = 0.0, second = 0.0, third = 0.0;
    for (const double g : s.unit_shape[1][0]) {
        mean += g / s.draws;
        second += g * g / s.draws;
        third += g * g * g / s.draws;
    }
    EXPECT_NEAR(mean, 0.0, 0.02);
    EXPECT_NEAR(second, 1.0, 0.03);
    EXPECT_NEAR(third, -0.8, 0.1);

    // Three crop-1 units each correlated −0.9 with the others is the impossible matrix above, so
    // draw_seasons must return its error string.
    risk_farm impossible = farm;
    impossible.unit_yield_correlation = -0.9;
    impossible.crops[0].units.push_back({130, 130, 0.2, 10});
    EXPECT_TRUE(std::holds_alternative<std::string>(draw_seasons(impossible, 100, 1)));
}

} // namespace
