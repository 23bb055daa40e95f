#include "risk/coverage_risk.h"

#include "county/county_lookup.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "rating/revenue_guarantee.h"
#include "risk/comparison_fields.h"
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

// The 10th percentile: the smallest value at least a tenth of the draws reach.
double tenth_percentile(std::vector<double> values) {
    const std::size_t rank = (values.size() + 9) / 10;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank == 0 ? 0 : rank - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The revenue a cell insures on every draw, in dollars, with its bad year
// uninsured per acre; shared by every cell of a crop or of the whole farm.
struct insured_revenue {
    std::vector<double> dollars;
    std::optional<double> bad_year_per_acre;
};

insured_revenue revenue_of(std::vector<double> dollars, double acres) {
    insured_revenue revenue;
    revenue.dollars = std::move(dollars);
    if (acres == 0.0)
        return revenue;
    std::vector<double> per_acre(revenue.dollars.size());
    for (std::size_t d = 0; d < per_acre.size(); ++d)
        per_acre[d] = revenue.dollars[d] / acres;
    revenue.bad_year_per_acre = round_to_places(tenth_percentile(std::move(per_acre)), 2);
    return revenue;
}

coverage_risk figures_of(const std::vector<double>& payment, const insured_revenue& revenue,
                         const coverage_cell& cell) {
    coverage_risk risk;
    const double n = static_cast<double>(payment.size());
    double sum = 0.0;
    std::size_t paying = 0;
    for (const double p : payment) {
        sum += p;
        if (p > 0.0)
            ++paying;
    }
    const double mean = sum / n;
    double squares = 0.0;
    for (const double p : payment)
        squares += (p - mean) * (p - mean);
    risk.expected_payment = round_to_places(mean, 2);
    risk.expected_payment_se = n > 1.0 ? round_to_places(std::sqrt(squares / (n - 1.0) / n), 2) : 0.0;
    risk.payment_chance = round_to_places(static_cast<double>(paying) / n, 4);

    const double acres = cell.insured_acres;
    if (acres == 0.0)
        return risk;
    risk.expected_payment_per_acre = round_to_places(mean / acres, 2);
    risk.bad_year_revenue_uninsured_per_acre = revenue.bad_year_per_acre;

    if (!cell.premiums || !cell.premiums->producer_premium_per_acre)
        return risk;
    const coverage_premiums& premiums = *cell.premiums;
    risk.net_cost_per_acre =
        round_to_places(*premiums.producer_premium_per_acre - *risk.expected_payment_per_acre, 2);
    if (premiums.premium > 0.0)
        risk.loss_ratio = round_to_places(mean / premiums.premium, 4);
    std::vector<double> insured(payment.size());
    for (std::size_t d = 0; d < payment.size(); ++d)
        insured[d] = (revenue.dollars[d] + payment[d] - premiums.producer_premium) / acres;
    risk.bad_year_revenue_per_acre = round_to_places(tenth_percentile(std::move(insured)), 2);
    return risk;
}

class payment_model {
public:
    payment_model(const policy_inputs& inputs, const crop_questions& questions, const risk_farm& farm,
                  const season_draws& seasons)
        : inputs_(inputs), farm_(farm), seasons_(seasons), draws_(static_cast<std::size_t>(seasons.draws)) {
        // Revenue per acre of each unit, of each crop and of the whole farm,
        // formed once and read by every cell.
        std::vector<double> farm_dollars(draws_, 0.0);
        double farm_acres = 0.0;
        for (std::size_t c = 0; c < farm.crops.size(); ++c) {
            const risk_farm_crop& crop = farm.crops[c];
            std::vector<std::vector<double>> units(crop.units.size(), std::vector<double>(draws_));
            std::vector<double> dollars(draws_, 0.0);
            double acres = 0.0;
            for (std::size_t u = 0; u < crop.units.size(); ++u) {
                const double unit_acres = crop.units[u].insured_acres;
                acres += unit_acres;
                for (std::size_t d = 0; d < draws_; ++d) {
                    units[u][d] = seasons.harvest_price[c][d] * seasons.unit_yield[c][u][d];
                    dollars[d] += units[u][d] * unit_acres;
                }
            }
            const bool in_whole_farm = questions.in_whole_farm[crop.crop_number];
            double expected = 0.0;
            if (in_whole_farm) {
                farm_acres += acres;
                for (std::size_t d = 0; d < draws_; ++d)
                    farm_dollars[d] += dollars[d];
                for (const risk_farm_unit& unit : crop.units)
                    expected += unit.insured_acres * unit.aph_yield * crop.price;
                whole_farm_members_.push_back({c, expected});
            }
            unit_revenue_.push_back(std::move(units));
            crop_acres_.push_back(acres);
            crop_revenue_.push_back(revenue_of(std::move(dollars), acres));
        }
        farm_revenue_ = revenue_of(std::move(farm_dollars), farm_acres);
    }

    std::optional<coverage_risk> assess(const coverage_record& record) const {
        if (record.cell.refused || !record.cell.guarantee_per_acre)
            return std::nullopt;
        std::vector<double> payment(draws_, 0.0);
        if (record.structure == unit_structure::whole_farm) {
            whole_farm(*record.cell.guarantee_per_acre * record.cell.insured_acres, payment);
            return finite(record, figures_of(payment, farm_revenue_, record.cell));
        }
        const std::optional<std::size_t> c = crop_index(record.crop_number);
        if (!c)
            return std::nullopt;
        if (record.structure == unit_structure::units)
            units(*c, record.coverage_level, payment);
        else
            enterprise(*c, *record.cell.guarantee_per_acre, payment);
        return finite(record, figures_of(payment, crop_revenue_[*c], record.cell));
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

    // With the Harvest Guarantee Option a guarantee set at the entered price
    // rises with a higher harvest price.
    double guarantee_factor(std::size_t c, std::size_t d, bool harvest_option) const {
        const double price = farm_.crops[c].price;
        const double harvest = seasons_.harvest_price[c][d];
        return harvest_option && harvest > price && price > 0.0 ? harvest / price : 1.0;
    }

    void units(std::size_t c, int level, std::vector<double>& payment) const {
        const risk_farm_crop& crop = farm_.crops[c];
        const bool option = inputs_.harvest_guarantee[crop.crop_number];
        for (std::size_t u = 0; u < crop.units.size(); ++u) {
            const double guarantee = unit_revenue_guarantee(level, crop.price, crop.units[u].aph_yield);
            const double acres = crop.units[u].insured_acres;
            const std::vector<double>& revenue = unit_revenue_[c][u];
            for (std::size_t d = 0; d < draws_; ++d) {
                const double shortfall = guarantee * guarantee_factor(c, d, option) - revenue[d];
                if (shortfall > 0.0)
                    payment[d] += shortfall * acres;
            }
        }
    }

    void enterprise(std::size_t c, double guarantee_per_acre, std::vector<double>& payment) const {
        const bool option = inputs_.harvest_guarantee[farm_.crops[c].crop_number];
        const double guarantee = guarantee_per_acre * crop_acres_[c];
        const std::vector<double>& revenue = crop_revenue_[c].dollars;
        for (std::size_t d = 0; d < draws_; ++d) {
            const double shortfall = guarantee * guarantee_factor(c, d, option) - revenue[d];
            payment[d] = shortfall > 0.0 ? shortfall : 0.0;
        }
    }

    // The whole-farm guarantee is a share of the crops' expected revenue; with
    // the option each crop's part is recomputed at its harvest price.
    void whole_farm(double guarantee, std::vector<double>& payment) const {
        const bool option = inputs_.harvest_guarantee_whole_farm;
        double expected_total = 0.0;
        for (const whole_farm_member& member : whole_farm_members_)
            expected_total += member.expected_revenue;
        for (std::size_t d = 0; d < draws_; ++d) {
            double factor = 1.0;
            if (option && expected_total > 0.0) {
                double raised = 0.0;
                for (const whole_farm_member& member : whole_farm_members_)
                    raised += member.expected_revenue * guarantee_factor(member.crop, d, option);
                factor = raised / expected_total;
            }
            const double shortfall = guarantee * factor - farm_revenue_.dollars[d];
            payment[d] = shortfall > 0.0 ? shortfall : 0.0;
        }
    }

    const policy_inputs& inputs_;
    const risk_farm& farm_;
    const season_draws& seasons_;
    std::size_t draws_ = 0;
    std::vector<std::vector<std::vector<double>>> unit_revenue_; // [crop][unit][draw], per acre
    std::vector<double> crop_acres_;
    std::vector<insured_revenue> crop_revenue_;
    insured_revenue farm_revenue_;
    std::vector<whole_farm_member> whole_farm_members_;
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
    for (std::size_t k = 0; k < records.size(); ++k) {
        assessment.figures[k] = model.assess(records[k]);
        const coverage_cell& cell = records[k].cell;
        if (!assessment.figures[k] && !cell.refused && cell.guarantee_per_acre && assessment.problems.empty())
            assessment.problems.push_back("Some payment figures cannot be shown: simulated prices leave the "
                                          "range of numbers; lower the price volatility");
    }
    return assessment;
}
