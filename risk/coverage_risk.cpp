/*
 * Estimates each coverage cell's expected payment, its standard error, the chance of a payment and
 * bad-year revenues by simulating seasons for the rated crops. assess_coverage_risk checks the
 * assumptions, builds the farm and yield models, draws seasons, then builds one payment_model and
 * assesses each record in order. payment_model precomputes per-draw revenues for each crop and the
 * whole farm, closed-form unit estimators, pooled yields and a lognormal proxy of farm revenue.
 * assess forms the per-draw payments, picks an estimator by unit structure, and figures_of rounds
 * the results into coverage_risk.
 */
#include "risk/coverage_risk.h"

#include "county/county_lookup.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "rating/revenue_guarantee.h"
#include "risk/comparison_fields.h"
#include "risk/expected_payment.h"
#include "risk/payment_rules.h"
#include "risk/portable_math.h"
#include "risk/risk_farm.h"
#include "text/rounding.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

using per_draw = std::vector<double>;

// The farm the draws are made for, with each rated crop's yield model; or
// why a crop's model cannot be formed.
struct modelled_farm {
    risk_farm farm;
    std::vector<crop_yield_figures> crop_yields;
    // Any problem here makes assess_coverage_risk return before drawing seasons.
    std::vector<std::string> problems;
};

// Only rated crops enter the farm. A crop whose model fails is left out entirely, with its problem
// recorded. A unit whose own model fails is kept with the crop-derived figures, and its problem is
// recorded too.
modelled_farm farm_of(const policy_inputs& inputs, const crop_questions& questions,
                      const risk_assumptions& a) {
    modelled_farm modelled;
    risk_farm& farm = modelled.farm;
    farm.unit_yield_correlation = a.unit_yield_correlation;
    farm.crop_price_correlation = a.crop_price_correlation;
    farm.crop_yield_correlation = a.crop_yield_correlation;
    for (const int crop : all_crops()) {
        if (!questions.rated[crop])
            continue;
        const std::variant<crop_yield_model, std::string> model = crop_yield_model_of(a, crop);
        if (const std::string* problem = std::get_if<std::string>(&model)) {
            modelled.problems.push_back(*problem);
            continue;
        }
        const crop_yield_model& m = std::get<crop_yield_model>(model);
        risk_farm_crop c;
        c.crop_number = crop;
        c.price = inputs.price[crop];
        c.price_volatility = inputs.price_volatility[crop];
        c.yield_variability = m.yield_variability;
        c.yield_skewness = m.yield_skewness;
        c.price_yield_correlation = a.price_yield_correlation[crop];
        // Each unit starts with its APH yield, its expected yield as APH times the crop's factor,
        // a variability of 0 set below, and its insured acres.
        for (const insurance_unit& unit : inputs.units(crop))
            c.units.push_back(
                {unit.aph_yield, unit.aph_yield * m.expected_yield_factor, 0.0, unit.insured_acres()});
        // Formed after every unit is pushed, because the factor is read from the whole crop c.
        const double unit_variability =
            m.yield_variability * unit_variability_factor(c, farm.unit_yield_correlation);
        crop_yield_figures figures{crop, m, unit_variability, {}};
        // A unit's own history moves its expected yield and variability.
        for (std::size_t u = 0; u < c.units.size(); ++u) {
            risk_farm_unit& unit = c.units[u];
            unit.yield_variability = unit_variability;
            // Units are numbered from 1 for the unit model lookup.
            const auto own = unit_yield_model_of(a, crop, static_cast<int>(u) + 1, m, unit_variability);
            if (const std::string* problem = std::get_if<std::string>(&own)) {
                modelled.problems.push_back(*problem);
            } else if (const std::optional<unit_yield_model>& model = std::get<0>(own)) {
                unit.expected_yield = unit.aph_yield * model->expected_yield_factor;
                unit.yield_variability = model->yield_variability;
                figures.units.push_back(*model);
            }
        }
        modelled.crop_yields.push_back(std::move(figures));
        farm.crops.push_back(std::move(c));
    }
    return modelled;
}

// The bad-year figures of one set of per-acre revenues: the 10th percentile
// (the smallest value at least a tenth of the draws reach) and the averages
// of the worst tenth and the worst twentieth.
struct bad_years {
    double tenth_percentile = 0.0;
    double worst_tenth = 0.0;
    double worst_twentieth = 0.0;
};

// Takes the values by value because it reorders them; empty input gives zeros. tenth is n/10
// rounded up and twentieth is n/20 rounded up. For n = 25, tenth is 3 and twentieth is 2:
// worst_twentieth averages the two smallest, worst_tenth the three smallest, and the percentile is
// the third smallest.
bad_years bad_years_of(per_draw values) {
    bad_years b;
    if (values.empty())
        return b;
    const std::size_t tenth = (values.size() + 9) / 10;
    const std::size_t twentieth = (values.size() + 19) / 20;
    const auto end = values.begin() + static_cast<std::ptrdiff_t>(tenth);
    // Puts the tenth-smallest value at end - 1, with every smaller value before it, without
    // sorting the rest.
    std::nth_element(values.begin(), end - 1, values.end());
    // Sorted, so the sums run in one order on every library.
    std::sort(values.begin(), end);
    double sum = 0.0;
    for (std::size_t k = 0; k < tenth; ++k) {
        sum += values[k];
        // twentieth never exceeds tenth, so this branch is always reached inside the loop.
        if (k + 1 == twentieth)
            b.worst_twentieth = sum / static_cast<double>(twentieth);
    }
    b.tenth_percentile = values[tenth - 1];
    b.worst_tenth = sum / static_cast<double>(tenth);
    return b;
}

// The revenue a cell insures on every draw, in dollars, with its bad years
// uninsured per acre; shared by every cell of a crop or of the whole farm.
struct insured_revenue {
    per_draw dollars;
    std::optional<bad_years> uninsured;
};

// With zero acres no per-acre figure can be formed, so only the dollars are kept and uninsured
// stays empty.
insured_revenue revenue_of(per_draw dollars, double acres) {
    insured_revenue revenue;
    revenue.dollars = std::move(dollars);
    if (acres == 0.0)
        return revenue;
    per_draw per_acre(revenue.dollars.size());
    for (std::size_t d = 0; d < per_acre.size(); ++d)
        per_acre[d] = revenue.dollars[d] / acres;
    revenue.uninsured = bad_years_of(std::move(per_acre));
    return revenue;
}

// A cell's expected payment and its standard error, in dollars.
struct payment_estimate {
    double mean = 0.0;
    double se = 0.0;
};

// The mean of the values and its Monte Carlo standard error, sd / sqrt(N).
payment_estimate sample_mean_of(const per_draw& values) {
    const double n = static_cast<double>(values.size());
    double sum = 0.0;
    for (const double v : values)
        sum += v;
    const double mean = sum / n;
    double squares = 0.0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    return {mean, n > 1.0 ? std::sqrt(squares / (n - 1.0) / n) : 0.0};
}

// Payment chance is the share of draws with a positive payment, to 4 places. Zero insured acres
// stops before any per-acre figure. A cell without a per-acre producer premium stops after the
// uninsured figures, with no net cost, loss ratio or insured bad years.
coverage_risk figures_of(const per_draw& payment, const payment_estimate& estimate,
                         const insured_revenue& revenue, const coverage_cell& cell) {
    coverage_risk risk;
    const double n = static_cast<double>(payment.size());
    std::size_t paying = 0;
    for (const double p : payment)
        if (p > 0.0)
            ++paying;
    const double mean = estimate.mean;
    risk.expected_payment = round_to_places(mean, 2);
    risk.expected_payment_se = round_to_places(estimate.se, 2);
    risk.payment_chance = round_to_places(static_cast<double>(paying) / n, 4);

    const double acres = cell.insured_acres;
    if (acres == 0.0)
        return risk;
    risk.expected_payment_per_acre = round_to_places(mean / acres, 2);
    if (revenue.uninsured) {
        risk.bad_year_revenue_uninsured_per_acre = round_to_places(revenue.uninsured->tenth_percentile, 2);
        risk.worst_tenth_revenue_uninsured_per_acre = round_to_places(revenue.uninsured->worst_tenth, 2);
        risk.worst_twentieth_revenue_uninsured_per_acre =
            round_to_places(revenue.uninsured->worst_twentieth, 2);
    }

    if (!cell.premiums || !cell.premiums->producer_premium_per_acre)
        return risk;
    const coverage_premiums& premiums = *cell.premiums;
    // Formed from the already-rounded per-acre figures: a premium of 18.40 against an expected
    // payment of 12.15 gives 6.25.
    risk.net_cost_per_acre =
        round_to_places(*premiums.producer_premium_per_acre - *risk.expected_payment_per_acre, 2);
    // The loss ratio is only formed for a positive total premium, keeping the division defined.
    if (premiums.premium > 0.0)
        risk.loss_ratio = round_to_places(mean / premiums.premium, 4);
    // Revenue with insurance on each draw: the crop's or farm's dollars, plus the payment, less
    // the producer premium, spread over the cell's acres. revenue.dollars must have one entry per
    // draw.
    per_draw insured(payment.size());
    for (std::size_t d = 0; d < payment.size(); ++d)
        insured[d] = (revenue.dollars[d] + payment[d] - premiums.producer_premium) / acres;
    const bad_years covered = bad_years_of(std::move(insured));
    risk.bad_year_revenue_per_acre = round_to_places(covered.tenth_percentile, 2);
    risk.worst_tenth_revenue_per_acre = round_to_places(covered.worst_tenth, 2);
    risk.worst_twentieth_revenue_per_acre = round_to_places(covered.worst_twentieth, 2);
    return risk;
}

// Holds references to the inputs, farm, yield figures and draws, which must outlive it. Every
// per-crop vector is indexed by position in farm.crops, not by crop number. The constructor fills
// them all before assess is called.
class payment_model {
public:
    payment_model(const policy_inputs& inputs, const crop_questions& questions, const risk_farm& farm,
                  const std::vector<crop_yield_figures>& crop_yields, const season_draws& seasons)
        : inputs_(inputs), farm_(farm), crop_yields_(crop_yields), seasons_(seasons),
          draws_(static_cast<std::size_t>(seasons.draws)) {
        // Filled before the loop, because each unit's estimator reads shapes_[c].
        for (const risk_farm_crop& crop : farm.crops)
            shapes_.emplace_back(crop.yield_skewness);
        // Revenue of each crop and of the whole farm, formed once and read by
        // every cell; a unit's, per acre, is formed where it is read.
        per_draw farm_dollars(draws_, 0.0);
        double farm_acres = 0.0;
        for (std::size_t c = 0; c < farm.crops.size(); ++c) {
            const risk_farm_crop& crop = farm.crops[c];
            per_draw dollars = crop_dollars(c);
            double acres = 0.0;
            for (const risk_farm_unit& unit : crop.units)
                acres += unit.insured_acres;
            // Only crops in the whole farm add to the farm's dollars and acres. Their expected
            // revenue is insured acres times APH yield times price: 100 acres at 180 bushels and
            // 4.50 gives 81000.
            if (questions.in_whole_farm[crop.crop_number]) {
                farm_acres += acres;
                for (std::size_t d = 0; d < draws_; ++d)
                    farm_dollars[d] += dollars[d];
                double expected = 0.0;
                for (const risk_farm_unit& unit : crop.units)
                    expected += unit.insured_acres * unit.aph_yield * crop.price;
                whole_farm_members_.push_back({c, expected});
            }
            crop_acres_.push_back(acres);
            const bool option = inputs.harvest_guarantee[crop.crop_number];
            std::vector<expected_payment_on_yield> unit_payments;
            for (const risk_farm_unit& unit : crop.units)
                unit_payments.emplace_back(
                    crop.price, crop.price_volatility, option,
                    modelled_yield{unit.expected_yield, unit.yield_variability, crop.price_yield_correlation},
                    shapes_[c]);
            unit_payments_.push_back(std::move(unit_payments));
            // A scale of 1.0 pools each unit's own variability, as set by farm_of.
            pooled_.push_back(pooled_yield_of(crop, unit_variabilities(c, 1.0), farm.unit_yield_correlation));
            pooled_payment_.push_back(pooled_payment(c, pooled_.back()));
            // The crop's dollars are moved in last, after being added into farm_dollars.
            crop_revenue_.push_back(revenue_of(std::move(dollars), acres));
        }
        farm_revenue_ = revenue_of(std::move(farm_dollars), farm_acres);
        // Runs after the loop, because the proxy reads pooled_ and whole_farm_members_.
        form_farm_proxy();
    }

    // A refused cell or one without a guarantee is not assessed, nor is a crop record whose crop
    // is not in the farm. A whole-farm guarantee in dollars is the per-acre guarantee times the
    // cell's insured acres.
    std::optional<coverage_risk> assess(const coverage_record& record) const {
        if (record.cell.refused || !record.cell.guarantee_per_acre)
            return std::nullopt;
        per_draw payment(draws_, 0.0);
        if (record.structure == unit_structure::whole_farm) {
            const double guarantee = *record.cell.guarantee_per_acre * record.cell.insured_acres;
            whole_farm(guarantee, payment);
            return finite(record, figures_of(payment, whole_farm_estimate(guarantee, payment), farm_revenue_,
                                             record.cell));
        }
        const std::optional<std::size_t> c = crop_index(record.crop_number);
        if (!c)
            return std::nullopt;
        // The per-draw payment is formed for every structure. The units estimator ignores it, but
        // figures_of still reads it for the payment chance and the insured bad years.
        crop_payment(*c, record, crop_revenue_[*c].dollars, payment);
        const payment_estimate estimate = record.structure == unit_structure::units
                                              ? units_estimate(*c, record.coverage_level, unit_payments_[*c])
                                              : enterprise_estimate(*c, record, payment);
        coverage_risk risk = figures_of(payment, estimate, crop_revenue_[*c], record.cell);
        // The root search runs the estimator many times, so it is done only for the chosen cell
        // with a positive premium.
        if (record.cell.chosen && record.cell.premiums && record.cell.premiums->premium > 0.0)
            risk.implied_yield_variability = implied_variability(*c, record);
        return finite(record, risk);
    }

private:
    // Prices so volatile that a draw leaves the doubles give no figure at all.
    static std::optional<coverage_risk> finite(const coverage_record& record, const coverage_risk& risk) {
        if (!payment_figures_finite(record, risk))
            return std::nullopt;
        return risk;
    }

    struct whole_farm_member {
        std::size_t crop = 0;
        double expected_revenue = 0.0; // APH yields at the entered price
    };

    std::optional<std::size_t> crop_index(int crop_number) const {
        for (std::size_t c = 0; c < farm_.crops.size(); ++c)
            if (farm_.crops[c].crop_number == crop_number)
                return c;
        return std::nullopt;
    }

    // Each unit's variability, scaled by `scale`.
    std::vector<double> unit_variabilities(std::size_t c, double scale) const {
        std::vector<double> variability;
        for (const risk_farm_unit& unit : farm_.crops[c].units)
            variability.push_back(unit.yield_variability * scale);
        return variability;
    }

    // Revenue per acre of unit u of crop c in draw d, at its variability.
    double unit_revenue(std::size_t c, std::size_t u, std::size_t d) const {
        const risk_farm_unit& unit = farm_.crops[c].units[u];
        return seasons_.harvest_price[c][d] *
               unit_yield(unit, unit.yield_variability, seasons_.unit_shape[c][u][d]);
    }

    per_draw crop_dollars(std::size_t c) const {
        per_draw dollars(draws_, 0.0);
        for (std::size_t u = 0; u < farm_.crops[c].units.size(); ++u) {
            const double acres = farm_.crops[c].units[u].insured_acres;
            for (std::size_t d = 0; d < draws_; ++d)
                dollars[d] += unit_revenue(c, u, d) * acres;
        }
        return dollars;
    }

    // The enterprise branch dereferences the guarantee; assess has already returned for a cell
    // without one.
    void crop_payment(std::size_t c, const coverage_record& record, const per_draw& dollars,
                      per_draw& payment) const {
        if (record.structure == unit_structure::units)
            units_payment(c, record.coverage_level, payment);
        else
            enterprise_payment(c, *record.cell.guarantee_per_acre, dollars, payment);
    }

    // The crop's farm-level yield variability at which the cell's expected
    // payment equals its total premium, by regula falsi (the Illinois
    // variant) on the same draws.
    std::optional<double> implied_variability(std::size_t c, const coverage_record& record) const {
        const double premium = record.cell.premiums->premium;
        // Every unit's variability moves in proportion to the crop's; from a
        // crop variability of 0, as the units' derived from it would.
        const double assumed = crop_yields_[c].model.yield_variability;
        std::vector<double> per_crop_variability = unit_variabilities(c, assumed > 0.0 ? 1.0 / assumed : 0.0);
        if (!(assumed > 0.0))
            per_crop_variability.assign(
                per_crop_variability.size(),
                unit_variability_factor(farm_.crops[c], farm_.unit_yield_correlation));
        std::vector<double> scaled(per_crop_variability.size());
        const auto excess = [&](double variability) {
            for (std::size_t u = 0; u < scaled.size(); ++u)
                scaled[u] = per_crop_variability[u] * variability;
            return mean_payment_at(c, record, scaled) - premium;
        };
        double low = 0.0;
        // With no payment below the premium at zero variability there is no root to bracket, so no
        // figure.
        double f_low = excess(low);
        if (!(f_low < 0.0))
            return std::nullopt;
        // The root lies near the variability assumed: bracket it from there.
        double high = assumed > 0.0 ? std::fmin(2.0 * assumed, max_implied_variability) : 0.5;
        double f_high = excess(high);
        while (!(f_high > 0.0) && high < max_implied_variability) {
            low = high;
            f_low = f_high;
            high = std::fmin(2.0 * high, max_implied_variability);
            f_high = excess(high);
        }
        if (!(f_high > 0.0))
            return std::nullopt;
        // side records which end moved last. When the same end moves twice running, the other
        // end's value is halved, so that end moves too and the search cannot stall.
        int side = 0;
        double root = low;
        // The figure is kept to 4 places: a step below a millionth settles it.
        for (int k = 0; k < 40; ++k) {
            // The secant through both ends. With low 0 and f_low -10, and high 0.4 and f_high 30,
            // next = (0 * 30 - 0.4 * -10) / 40 = 0.1.
            const double next = (low * f_high - high * f_low) / (f_high - f_low);
            const bool settled = std::fabs(next - root) < 1e-6;
            root = next;
            if (settled)
                break;
            const double f = excess(root);
            if (f == 0.0)
                break;
            if (f < 0.0) {
                low = root;
                f_low = f;
                if (side == -1)
                    f_high /= 2.0;
                side = -1;
            } else {
                high = root;
                f_high = f;
                if (side == 1)
                    f_low /= 2.0;
                side = 1;
            }
        }
        return round_to_places(root, 4);
    }

    // The cell's expected payment with each unit's yield varying by
    // `variability`, by the cell's own estimator: the root search runs it
    // many times.
    double mean_payment_at(std::size_t c, const coverage_record& record,
                           const std::vector<double>& variability) const {
        const risk_farm_crop& crop = farm_.crops[c];
        if (record.structure == unit_structure::units) {
            std::vector<expected_payment_on_yield> unit_payments;
            for (std::size_t u = 0; u < crop.units.size(); ++u)
                unit_payments.emplace_back(crop.price, crop.price_volatility,
                                           inputs_.harvest_guarantee[crop.crop_number],
                                           modelled_yield{crop.units[u].expected_yield, variability[u],
                                                          crop.price_yield_correlation},
                                           shapes_[c]);
            return units_estimate(c, record.coverage_level, unit_payments).mean;
        }
        const bool option = inputs_.harvest_guarantee[crop.crop_number];
        const per_draw& price = seasons_.harvest_price[c];
        const double guarantee = *record.cell.guarantee_per_acre * crop_acres_[c];
        const pooled_yield pooled = pooled_yield_of(crop, variability, farm_.unit_yield_correlation);
        const risk_farm_unit pooled_unit{0.0, pooled.expected, pooled.variability, 0.0};
        const per_draw& pooled_shape = seasons_.pooled_shape[c];
        double total = 0.0;
        for (std::size_t d = 0; d < draws_; ++d) {
            double revenue = 0.0;
            for (std::size_t u = 0; u < crop.units.size(); ++u)
                revenue += price[d] *
                           unit_yield(crop.units[u], variability[u], seasons_.unit_shape[c][u][d]) *
                           crop.units[u].insured_acres;
            const double factored = guarantee * guarantee_factor(c, d, option);
            total += revenue_shortfall(factored, revenue) -
                     revenue_shortfall(
                         factored, price[d] * unit_yield(pooled_unit, pooled.variability, pooled_shape[d]));
        }
        return total / static_cast<double>(draws_) + pooled_payment(c, pooled)(guarantee);
    }

    // The whole farm's revenue as one lognormal, to first order in its
    // crops' price and pooled normals, each weighted by its share of the
    // expected revenue: ln R ~ ln R0 + sum s_c (v_c Zp_c + c_c W_c) - the
    // terms that keep each factor's mean. A payment on it has a closed form.
    void form_farm_proxy() {
        if (whole_farm_members_.empty())
            return;
        double total = 0.0;
        std::vector<double> expected;
        for (const whole_farm_member& member : whole_farm_members_) {
            const risk_farm_crop& crop = farm_.crops[member.crop];
            expected.push_back(pooled_[member.crop].expected * crop.price);
            total += expected.back();
        }
        if (!(total > 0.0))
            return;
        // The weight of every normal, in correlation_matrix's order: prices,
        // then units crop by crop.
        std::vector<std::size_t> first_unit;
        // Price normals come first, then each crop's units. Crops with 3 and 2 units start at
        // indices 2 and 5, and there are 7 normals in all.
        std::size_t next = farm_.crops.size();
        for (const risk_farm_crop& crop : farm_.crops) {
            first_unit.push_back(next);
            next += crop.units.size();
        }
        std::vector<double> weight(next, 0.0);
        std::vector<double> price_weight(farm_.crops.size(), 0.0);
        std::vector<double> pooled_weight(farm_.crops.size(), 0.0);
        double log_mean = portable_log(total);
        for (std::size_t m = 0; m < whole_farm_members_.size(); ++m) {
            const std::size_t c = whole_farm_members_[m].crop;
            const double share = expected[m] / total;
            const double v = farm_.crops[c].price_volatility;
            const double cv = pooled_[c].variability;
            price_weight[c] = share * v;
            pooled_weight[c] = share * cv;
            weight[c] = price_weight[c];
            for (std::size_t u = 0; u < farm_.crops[c].units.size(); ++u)
                weight[first_unit[c] + u] = pooled_weight[c] * pooled_[c].weights[u];
            log_mean -= share * (v * v + cv * cv) / 2.0;
        }
        const square_matrix correlation = correlation_matrix(farm_);
        double variance = 0.0;
        for (std::size_t i = 0; i < next; ++i)
            for (std::size_t j = 0; j < next; ++j)
                variance += weight[i] * correlation.at(i, j) * weight[j];
        // The variance is floored at 0 before the square root, so rounding cannot make it
        // negative.
        farm_proxy_law_ = {log_mean, std::sqrt(std::fmax(0.0, variance))};
        farm_proxy_revenue_.assign(draws_, 0.0);
        for (std::size_t d = 0; d < draws_; ++d) {
            double exponent = log_mean;
            for (const whole_farm_member& member : whole_farm_members_)
                exponent += price_weight[member.crop] * seasons_.price_normal[member.crop][d] +
                            pooled_weight[member.crop] * seasons_.pooled_normal[member.crop][d];
            farm_proxy_revenue_[d] = portable_exp(exponent);
        }
    }

    // A whole-farm cell's expected payment: the plain mean corrected by the
    // payment on the lognormal revenue (regressed on it, whose mean is
    // exact), with the error of the residual; the plain mean where there is
    // none.
    payment_estimate whole_farm_estimate(double guarantee, const per_draw& payment) const {
        if (farm_proxy_revenue_.empty() || !(farm_proxy_law_.log_sd > 0.0))
            return sample_mean_of(payment);
        per_draw proxy(draws_);
        for (std::size_t d = 0; d < draws_; ++d)
            proxy[d] = revenue_shortfall(guarantee, farm_proxy_revenue_[d]);
        return regressed_on(payment, proxy, expected_shortfall(guarantee, 0.0, false, 1.0, farm_proxy_law_));
    }

    // The mean of `values` less b (mean of `control` - its exact mean), b the
    // slope of values on control; its error from the residual's spread.
    static payment_estimate regressed_on(const per_draw& values, const per_draw& control,
                                         double control_mean) {
        const payment_estimate plain = sample_mean_of(values);
        const payment_estimate drawn = sample_mean_of(control);
        double covariance = 0.0;
        double variance = 0.0;
        for (std::size_t d = 0; d < values.size(); ++d) {
            covariance += (values[d] - plain.mean) * (control[d] - drawn.mean);
            variance += (control[d] - drawn.mean) * (control[d] - drawn.mean);
        }
        if (!(variance > 0.0))
            return plain;
        const double slope = covariance / variance;
        per_draw residual(values.size());
        for (std::size_t d = 0; d < values.size(); ++d)
            residual[d] = values[d] - slope * control[d];
        payment_estimate estimate = sample_mean_of(residual);
        estimate.mean += slope * control_mean;
        return estimate;
    }

    // A units cell's expected payment: each unit's, from its closed form
    // integrated over its yield, with no Monte Carlo error.
    payment_estimate units_estimate(std::size_t c, int level,
                                    const std::vector<expected_payment_on_yield>& unit_payments) const {
        const risk_farm_crop& crop = farm_.crops[c];
        double total = 0.0;
        for (std::size_t u = 0; u < crop.units.size(); ++u)
            total += unit_payments[u](unit_revenue_guarantee(level, crop.price, crop.units[u].aph_yield)) *
                     crop.units[u].insured_acres;
        return {total, 0.0};
    }

    // The payment on the crop's pooled yield, per "acre" of the whole
    // production.
    expected_payment_on_yield pooled_payment(std::size_t c, const pooled_yield& pooled) const {
        const risk_farm_crop& crop = farm_.crops[c];
        return expected_payment_on_yield(
            crop.price, crop.price_volatility, inputs_.harvest_guarantee[crop.crop_number],
            modelled_yield{pooled.expected, pooled.variability, pooled.price_correlation}, shapes_[c]);
    }

    // An enterprise cell's expected payment: the mean over the draws of its
    // payment less the same guarantee's payment on the pooled yield, plus the
    // latter's exact mean. The two move together, so their difference varies
    // far less than the payment; its standard error is the estimate's.
    payment_estimate enterprise_estimate(std::size_t c, const coverage_record& record,
                                         const per_draw& payment) const {
        const risk_farm_crop& crop = farm_.crops[c];
        const bool option = inputs_.harvest_guarantee[crop.crop_number];
        const double guarantee = *record.cell.guarantee_per_acre * crop_acres_[c];
        const pooled_yield& pooled = pooled_[c];
        const risk_farm_unit pooled_unit{0.0, pooled.expected, pooled.variability, 0.0};
        const per_draw& price = seasons_.harvest_price[c];
        const per_draw& pooled_shape = seasons_.pooled_shape[c];
        per_draw difference(draws_);
        for (std::size_t d = 0; d < draws_; ++d)
            difference[d] =
                payment[d] -
                revenue_shortfall(guarantee * guarantee_factor(c, d, option),
                                  price[d] * unit_yield(pooled_unit, pooled.variability, pooled_shape[d]));
        payment_estimate estimate = sample_mean_of(difference);
        estimate.mean += pooled_payment_[c](guarantee);
        return estimate;
    }

    double guarantee_factor(std::size_t c, std::size_t d, bool harvest_option) const {
        return harvest_guarantee_factor(farm_.crops[c].price, seasons_.harvest_price[c][d], harvest_option);
    }

    // Adds into payment, so payment must start at zero; only positive shortfalls add.
    void units_payment(std::size_t c, int level, per_draw& payment) const {
        const risk_farm_crop& crop = farm_.crops[c];
        const bool option = inputs_.harvest_guarantee[crop.crop_number];
        for (std::size_t u = 0; u < crop.units.size(); ++u) {
            const double guarantee = unit_revenue_guarantee(level, crop.price, crop.units[u].aph_yield);
            const double acres = crop.units[u].insured_acres;
            for (std::size_t d = 0; d < draws_; ++d) {
                const double shortfall =
                    revenue_shortfall(guarantee * guarantee_factor(c, d, option), unit_revenue(c, u, d));
                if (shortfall > 0.0)
                    payment[d] += shortfall * acres;
            }
        }
    }

    // Overwrites each draw with the crop's shortfall against the guarantee on all its acres.
    void enterprise_payment(std::size_t c, double guarantee_per_acre, const per_draw& revenue,
                            per_draw& payment) const {
        const bool option = inputs_.harvest_guarantee[farm_.crops[c].crop_number];
        const double guarantee = guarantee_per_acre * crop_acres_[c];
        for (std::size_t d = 0; d < draws_; ++d)
            payment[d] = revenue_shortfall(guarantee * guarantee_factor(c, d, option), revenue[d]);
    }

    // The guarantee factor is 1 without the harvest option. With the option, each member's harvest
    // factor for the draw is combined with the members' expected revenues. harvest_factor is
    // reused across draws.
    void whole_farm(double guarantee, per_draw& payment) const {
        const bool option = inputs_.harvest_guarantee_whole_farm;
        std::vector<double> expected;
        for (const whole_farm_member& member : whole_farm_members_)
            expected.push_back(member.expected_revenue);
        std::vector<double> harvest_factor(expected.size(), 1.0);
        for (std::size_t d = 0; d < draws_; ++d) {
            double factor = 1.0;
            if (option) {
                for (std::size_t m = 0; m < whole_farm_members_.size(); ++m)
                    harvest_factor[m] = guarantee_factor(whole_farm_members_[m].crop, d, option);
                factor = whole_farm_guarantee_factor(expected, harvest_factor);
            }
            payment[d] = revenue_shortfall(guarantee * factor, farm_revenue_.dollars[d]);
        }
    }

    const policy_inputs& inputs_;
    const risk_farm& farm_;
    const std::vector<crop_yield_figures>& crop_yields_;
    const season_draws& seasons_;
    std::size_t draws_ = 0;
    std::vector<yield_shape> shapes_;                                   // [crop]
    std::vector<std::vector<expected_payment_on_yield>> unit_payments_; // [crop][unit]
    std::vector<pooled_yield> pooled_;                                  // [crop]
    std::vector<expected_payment_on_yield> pooled_payment_;             // [crop]
    // Stays default-built, with farm_proxy_revenue_ empty, when form_farm_proxy returns early.
    lognormal_price farm_proxy_law_; // of the whole farm's revenue, when it has crops
    per_draw farm_proxy_revenue_;
    std::vector<double> crop_acres_;
    std::vector<insured_revenue> crop_revenue_;
    insured_revenue farm_revenue_;
    std::vector<whole_farm_member> whole_farm_members_;
};

} // namespace

// Figures are sized to the records and stay empty on any early return: bad assumptions, model
// problems or failed draws. crop_yields is filled only once the draws succeed.
risk_assessment assess_coverage_risk(const policy_inputs& inputs, const reference_data& data,
                                     const risk_assumptions& assumptions,
                                     const std::vector<coverage_record>& records) {
    risk_assessment assessment;
    assessment.figures.resize(records.size());
    assessment.problems = check_risk_assumptions(assumptions);
    if (!assessment.problems.empty())
        return assessment;
    const crop_questions questions =
        ask_crop_questions(inputs, lookup_county_values(data, inputs.state_fips, inputs.county_fips));
    const modelled_farm modelled = farm_of(inputs, questions, assumptions);
    if (!modelled.problems.empty()) {
        assessment.problems = modelled.problems;
        return assessment;
    }
    const std::variant<season_draws, std::string> drawn =
        draw_seasons(modelled.farm, assumptions.draws, assumptions.seed);
    if (const std::string* problem = std::get_if<std::string>(&drawn)) {
        assessment.problems.push_back(*problem);
        return assessment;
    }
    assessment.crop_yields = modelled.crop_yields;
    const payment_model model(inputs, questions, modelled.farm, modelled.crop_yields,
                              std::get<season_draws>(drawn));
    for (std::size_t k = 0; k < records.size(); ++k) {
        assessment.figures[k] = model.assess(records[k]);
        const coverage_cell& cell = records[k].cell;
        // Added once, on the first record that should have had figures but has none; no other
        // problem can be present at this point.
        if (!assessment.figures[k] && !cell.refused && cell.guarantee_per_acre && assessment.problems.empty())
            assessment.problems.push_back("Some payment figures cannot be shown: simulated prices leave the "
                                          "range of numbers; lower the price volatility");
    }
    return assessment;
}
