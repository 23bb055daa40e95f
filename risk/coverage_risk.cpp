#include "risk/coverage_risk.h"

#include "county/county_lookup.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "rating/revenue_guarantee.h"
#include "risk/risk_farm.h"
#include "text/rounding.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

risk_farm farm_of(const policy_inputs& inputs, const crop_questions& questions, const risk_assumptions& a) {
    risk_farm farm;
    farm.unit_yield_correlation = a.unit_yield_correlation;
    farm.crop_price_correlation = a.crop_price_correlation;
    farm.crop_yield_correlation = a.crop_yield_correlation;
    for (const int crop : all_crops()) {
        if (!questions.rated[crop])
            continue;
        risk_farm_crop c;
        c.crop_number = crop;
        c.price = inputs.price[crop];
        c.price_volatility = inputs.price_volatility[crop];
        c.yield_variability = a.yield_variability[crop];
        c.price_yield_correlation = a.price_yield_correlation[crop];
        for (const insurance_unit& unit : inputs.units(crop))
            c.units.push_back({unit.aph_yield, unit.insured_acres()});
        farm.crops.push_back(std::move(c));
    }
    return farm;
}

// Payments, revenue and premium of one cell on every draw.
class cell_outcomes {
public:
    explicit cell_outcomes(int draws)
        : payment_(static_cast<std::size_t>(draws)), revenue_(payment_.size()) {}
    void add(std::size_t draw, double payment, double revenue) {
        payment_[draw] += payment;
        revenue_[draw] += revenue;
    }
    coverage_risk figures(const coverage_cell& cell) const;

private:
    std::vector<double> payment_;
    std::vector<double> revenue_;
};

// The 10th percentile: the smallest value at least a tenth of the draws reach.
double tenth_percentile(std::vector<double> values) {
    const std::size_t rank = (values.size() + 9) / 10;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank == 0 ? 0 : rank - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

coverage_risk cell_outcomes::figures(const coverage_cell& cell) const {
    coverage_risk risk;
    const double n = static_cast<double>(payment_.size());
    double sum = 0.0;
    std::size_t paying = 0;
    for (const double p : payment_) {
        sum += p;
        if (p > 0.0)
            ++paying;
    }
    const double mean = sum / n;
    double squares = 0.0;
    for (const double p : payment_)
        squares += (p - mean) * (p - mean);
    risk.expected_payment = round_to_places(mean, 2);
    risk.expected_payment_se = n > 1.0 ? round_to_places(std::sqrt(squares / (n - 1.0) / n), 2) : 0.0;
    risk.payment_chance = round_to_places(static_cast<double>(paying) / n, 4);

    const double acres = cell.insured_acres;
    if (acres == 0.0)
        return risk;
    risk.expected_payment_per_acre = round_to_places(mean / acres, 2);
    std::vector<double> uninsured(revenue_.size());
    for (std::size_t d = 0; d < revenue_.size(); ++d)
        uninsured[d] = revenue_[d] / acres;
    risk.bad_year_revenue_uninsured_per_acre = round_to_places(tenth_percentile(uninsured), 2);

    if (!cell.premiums || !cell.premiums->producer_premium_per_acre)
        return risk;
    const coverage_premiums& premiums = *cell.premiums;
    risk.net_cost_per_acre =
        round_to_places(*premiums.producer_premium_per_acre - *risk.expected_payment_per_acre, 2);
    if (premiums.premium > 0.0)
        risk.loss_ratio = round_to_places(mean / premiums.premium, 4);
    std::vector<double> insured(revenue_.size());
    for (std::size_t d = 0; d < revenue_.size(); ++d)
        insured[d] = (revenue_[d] + payment_[d] - premiums.producer_premium) / acres;
    risk.bad_year_revenue_per_acre = round_to_places(tenth_percentile(insured), 2);
    return risk;
}

class payment_model {
public:
    payment_model(const policy_inputs& inputs, const crop_questions& questions, const risk_farm& farm,
                  const season_draws& seasons)
        : inputs_(inputs), questions_(questions), farm_(farm), seasons_(seasons) {}

    std::optional<coverage_risk> assess(const coverage_record& record) const {
        if (record.cell.refused || !record.cell.guarantee_per_acre)
            return std::nullopt;
        cell_outcomes outcomes(seasons_.draws);
        if (record.structure == unit_structure::whole_farm) {
            whole_farm(record, outcomes);
        } else {
            const std::optional<std::size_t> c = crop_index(record.crop_number);
            if (!c)
                return std::nullopt;
            if (record.structure == unit_structure::units)
                units(*c, record.coverage_level, outcomes);
            else
                enterprise(*c, *record.cell.guarantee_per_acre, outcomes);
        }
        return outcomes.figures(record.cell);
    }

private:
    std::optional<std::size_t> crop_index(int crop_number) const {
        for (std::size_t c = 0; c < farm_.crops.size(); ++c)
            if (farm_.crops[c].crop_number == crop_number)
                return c;
        return std::nullopt;
    }

    // With the Harvest Guarantee Option a guarantee set at the entered price
    // rises with a higher harvest price.
    double guarantee_factor(std::size_t c, std::size_t d, bool harvest_option) const {
        const double price = farm_.crops[c].price;
        const double harvest = seasons_.harvest_price[c][d];
        return harvest_option && harvest > price && price > 0.0 ? harvest / price : 1.0;
    }

    void units(std::size_t c, int level, cell_outcomes& outcomes) const {
        const risk_farm_crop& crop = farm_.crops[c];
        const bool option = inputs_.harvest_guarantee[crop.crop_number];
        for (std::size_t u = 0; u < crop.units.size(); ++u) {
            const double guarantee = unit_revenue_guarantee(level, crop.price, crop.units[u].aph_yield);
            const double acres = crop.units[u].insured_acres;
            for (std::size_t d = 0; d < static_cast<std::size_t>(seasons_.draws); ++d) {
                const double revenue = seasons_.harvest_price[c][d] * seasons_.unit_yield[c][u][d];
                const double shortfall = guarantee * guarantee_factor(c, d, option) - revenue;
                outcomes.add(d, shortfall > 0.0 ? shortfall * acres : 0.0, revenue * acres);
            }
        }
    }

    double crop_revenue(std::size_t c, std::size_t d) const {
        double revenue = 0.0;
        const risk_farm_crop& crop = farm_.crops[c];
        for (std::size_t u = 0; u < crop.units.size(); ++u)
            revenue += crop.units[u].insured_acres * seasons_.unit_yield[c][u][d];
        return revenue * seasons_.harvest_price[c][d];
    }

    double crop_acres(std::size_t c) const {
        double acres = 0.0;
        for (const risk_farm_unit& unit : farm_.crops[c].units)
            acres += unit.insured_acres;
        return acres;
    }

    void enterprise(std::size_t c, double guarantee_per_acre, cell_outcomes& outcomes) const {
        const bool option = inputs_.harvest_guarantee[farm_.crops[c].crop_number];
        const double acres = crop_acres(c);
        for (std::size_t d = 0; d < static_cast<std::size_t>(seasons_.draws); ++d) {
            const double revenue = crop_revenue(c, d);
            const double shortfall = guarantee_per_acre * guarantee_factor(c, d, option) * acres - revenue;
            outcomes.add(d, shortfall > 0.0 ? shortfall : 0.0, revenue);
        }
    }

    // The whole-farm guarantee is a share of the crops' expected revenue; with
    // the option each crop's part is recomputed at its harvest price.
    void whole_farm(const coverage_record& record, cell_outcomes& outcomes) const {
        std::vector<std::size_t> members;
        std::vector<double> expected;
        double expected_total = 0.0;
        for (std::size_t c = 0; c < farm_.crops.size(); ++c) {
            if (!questions_.in_whole_farm[farm_.crops[c].crop_number])
                continue;
            double e = 0.0;
            for (const risk_farm_unit& unit : farm_.crops[c].units)
                e += unit.insured_acres * unit.aph_yield * farm_.crops[c].price;
            members.push_back(c);
            expected.push_back(e);
            expected_total += e;
        }
        const double guarantee = *record.cell.guarantee_per_acre * record.cell.insured_acres;
        const bool option = inputs_.harvest_guarantee_whole_farm;
        for (std::size_t d = 0; d < static_cast<std::size_t>(seasons_.draws); ++d) {
            double revenue = 0.0;
            double raised = 0.0;
            for (std::size_t k = 0; k < members.size(); ++k) {
                revenue += crop_revenue(members[k], d);
                raised += expected[k] * guarantee_factor(members[k], d, option);
            }
            const double factor = expected_total > 0.0 ? raised / expected_total : 1.0;
            const double shortfall = guarantee * factor - revenue;
            outcomes.add(d, shortfall > 0.0 ? shortfall : 0.0, revenue);
        }
    }

    const policy_inputs& inputs_;
    const crop_questions& questions_;
    const risk_farm& farm_;
    const season_draws& seasons_;
};

} // namespace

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
    const risk_farm farm = farm_of(inputs, questions, assumptions);
    const std::variant<season_draws, std::string> drawn =
        draw_seasons(farm, assumptions.draws, assumptions.seed);
    if (const std::string* problem = std::get_if<std::string>(&drawn)) {
        assessment.problems.push_back(*problem);
        return assessment;
    }
    const payment_model model(inputs, questions, farm, std::get<season_draws>(drawn));
    for (std::size_t k = 0; k < records.size(); ++k)
        assessment.figures[k] = model.assess(records[k]);
    return assessment;
}
