/*
 * Prices a season the user names against coverage records, using the policy's payment arithmetic.
 * assess_what_if first checks the season's values for the crops the county questions rate. It then
 * builds one season_crop per rated crop with its units' revenue and APH totals, collects the
 * whole-farm crops, and passes each record to the builder for its structure. Each builder computes
 * the payment and the break-even yields at the entered and harvest prices, and figures_of turns
 * them into rounded figures. what_if_grid_of repeats this over a 3×3 grid of seasons, and
 * break_even_sentence words one figure for the farmer.
 */
#include "risk/what_if.h"

#include "county/county_lookup.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "rating/revenue_guarantee.h"
#include "risk/payment_rules.h"
#include "text/c_format.h"
#include "text/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

double yield_on(const what_if_yield& yield, double aph_yield) {
    // 80 percent of an APH yield of 180 gives 144; a per-acre value is used as it is, whatever the
    // unit's APH.
    return yield.type == what_if_yield::kind::percent_of_aph ? aph_yield * yield.value / 100.0 : yield.value;
}

std::optional<double> break_even_of(double value) {
    // Zero, negative, NaN and infinite figures become empty, so a division by zero acres or zero
    // APH revenue upstream shows up as no break-even.
    if (!(value > 0.0) || !std::isfinite(value))
        return std::nullopt;
    // Rounded down, so a yield below the figure pays.
    return round_down_to_places(value, 2);
}

// One crop in the season: its units' acres, APH yields and revenue.
struct season_crop {
    int crop_number = 0;
    double price = 0.0; // as entered
    double harvest_price = 0.0;
    bool harvest_option = false;
    std::vector<double> acres; // insured, by unit
    std::vector<double> aph_yield;
    std::vector<double> revenue_per_acre; // harvest price x yield, by unit
    double insured_acres = 0.0;
    double aph_acres = 0.0; // APH yield x insured acres, summed
    double revenue = 0.0;   // dollars
    // Revenue at the entered price from each unit's APH yield, summed; the whole farm's factor
    // takes these as the crops' weights.
    double expected_revenue = 0.0;

    // Takes any price, so break-evens can be formed at the entered price as well as the harvest
    // price.
    double harvest_factor(double at_price) const {
        return harvest_guarantee_factor(price, at_price, harvest_option);
    }
};

// The per-unit vectors are filled in one loop, so they share an index and a length.
season_crop season_crop_of(const policy_inputs& inputs, int crop, const what_if_crop& named) {
    season_crop c;
    c.crop_number = crop;
    c.price = inputs.price[crop];
    c.harvest_price = named.harvest_price;
    c.harvest_option = inputs.harvest_guarantee[crop];
    for (const insurance_unit& unit : inputs.units(crop)) {
        const double acres = unit.insured_acres();
        const double revenue = c.harvest_price * yield_on(named.yield, unit.aph_yield);
        c.acres.push_back(acres);
        c.aph_yield.push_back(unit.aph_yield);
        c.revenue_per_acre.push_back(revenue);
        c.insured_acres += acres;
        c.aph_acres += unit.aph_yield * acres;
        c.revenue += revenue * acres;
        c.expected_revenue += expected_unit_revenue(acres, unit.aph_yield, c.price);
    }
    return c;
}

// The figures every cell shares once its payment and break-even are known.
what_if_figures figures_of(const coverage_cell& cell, double revenue, double payment) {
    what_if_figures f;
    const double acres = cell.insured_acres;
    // Zero insured acres make these infinite or NaN; finite() catches that before the figures are
    // kept.
    f.revenue_per_acre = round_to_places(revenue / acres, 2);
    f.payment = round_to_places(payment, 2);
    f.payment_per_acre = round_to_places(payment / acres, 2);
    if (cell.premiums)
        f.left_per_acre = round_to_places((revenue + payment - cell.premiums->producer_premium) / acres, 2);
    return f;
}

bool finite(const what_if_figures& f) {
    const auto ok = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    return std::isfinite(f.revenue_per_acre) && std::isfinite(f.payment) &&
           std::isfinite(f.payment_per_acre) && ok(f.left_per_acre);
}

// Every unit at its own guarantee, raised with the option.
what_if_figures units_figures(const coverage_record& record, const season_crop& c) {
    double payment = 0.0;
    for (std::size_t u = 0; u < c.acres.size(); ++u) {
        const double guarantee = unit_revenue_guarantee(record.coverage_level, c.price, c.aph_yield[u]);
        // Each unit pays its own shortfall per acre, so one unit's surplus does not offset another
        // unit's loss.
        payment += revenue_shortfall(guarantee * c.harvest_factor(c.harvest_price), c.revenue_per_acre[u]) *
                   c.acres[u];
    }
    what_if_figures f = figures_of(record.cell, c.revenue, payment);
    // The same yield on every unit pays once it falls below the highest unit's break-even.
    const auto break_even = [&](double at_price) {
        double per_acre = 0.0;
        double percent = 0.0;
        for (std::size_t u = 0; u < c.acres.size(); ++u) {
            // Units without acres or without a positive APH yield are left out; if none remain,
            // both figures stay 0 and break_even_of makes them empty.
            if (c.acres[u] == 0.0 || !(c.aph_yield[u] > 0.0))
                continue;
            const double guarantee = unit_revenue_guarantee(record.coverage_level, c.price, c.aph_yield[u]) *
                                     c.harvest_factor(at_price);
            // A raised guarantee of $600 per acre at a $5 price gives 120 per acre, and on an APH
            // yield of 160 that is 75%.
            per_acre = std::max(per_acre, guarantee / at_price);
            percent = std::max(percent, guarantee / at_price / c.aph_yield[u] * 100.0);
        }
        return break_even_yield{break_even_of(percent), break_even_of(per_acre)};
    };
    f.at_entered_price = break_even(c.price);
    f.at_harvest_price = break_even(c.harvest_price);
    return f;
}

// The crop's units together against the enterprise guarantee.
what_if_figures enterprise_figures(const coverage_record& record, const season_crop& c) {
    // assess_what_if skips records without a guarantee per acre, so it is present here.
    const double guarantee = *record.cell.guarantee_per_acre * c.insured_acres;
    // The crop's units pay on their revenue together, so a strong unit offsets a weak one before
    // any payment.
    const double payment = revenue_shortfall(guarantee * c.harvest_factor(c.harvest_price), c.revenue);
    what_if_figures f = figures_of(record.cell, c.revenue, payment);
    const auto break_even = [&](double at_price) {
        const double raised = guarantee * c.harvest_factor(at_price);
        // The percent divides by APH-weighted acres, giving the percentage of APH that every unit
        // must reach; per acre is the crop's average yield. Zero APH acres or zero insured acres
        // give infinities, which break_even_of drops.
        return break_even_yield{break_even_of(raised / (at_price * c.aph_acres) * 100.0),
                                break_even_of(raised / c.insured_acres / at_price)};
    };
    f.at_entered_price = break_even(c.price);
    f.at_harvest_price = break_even(c.harvest_price);
    return f;
}

// The whole-farm crops' revenue together against the whole-farm guarantee,
// raised with the option by the whole-farm factor.
what_if_figures whole_farm_figures(const policy_inputs& inputs, const coverage_record& record,
                                   const std::vector<season_crop>& members) {
    // Uses the cell's own insured acres, not the members' summed acres.
    const double guarantee = *record.cell.guarantee_per_acre * record.cell.insured_acres;
    // The whole farm's own option raises each crop's part, whatever the crop's.
    const bool option = inputs.harvest_guarantee_whole_farm;
    std::vector<double> expected;
    for (const season_crop& c : members)
        expected.push_back(c.expected_revenue);
    // The factor on the guarantee and the APH yields' revenue, at the entered
    // prices or at the harvest prices.
    struct at_prices {
        double factor = 1.0;
        double aph_revenue = 0.0;
    };
    // Each member's factor compares its entered price with the price asked about. The whole farm
    // combines them by expected revenue only when its option is on; otherwise the factor stays 1.
    const auto at = [&](bool harvest) {
        at_prices a;
        std::vector<double> factor(members.size(), 1.0);
        for (std::size_t m = 0; m < members.size(); ++m) {
            const double price = harvest ? members[m].harvest_price : members[m].price;
            factor[m] = harvest_guarantee_factor(members[m].price, price, option);
            // The members' revenue at their APH yields and these prices; the break-even percent is
            // the share of it that the raised guarantee covers.
            a.aph_revenue += price * members[m].aph_acres;
        }
        if (option)
            a.factor = whole_farm_guarantee_factor(expected, factor);
        return a;
    };
    double revenue = 0.0;
    for (const season_crop& c : members)
        revenue += c.revenue;
    const at_prices harvest = at(true);
    what_if_figures f =
        figures_of(record.cell, revenue, revenue_shortfall(guarantee * harvest.factor, revenue));
    f.at_harvest_price.percent_of_aph =
        break_even_of(guarantee * harvest.factor / harvest.aph_revenue * 100.0);
    const at_prices entered = at(false);
    f.at_entered_price.percent_of_aph =
        break_even_of(guarantee * entered.factor / entered.aph_revenue * 100.0);
    return f;
}

std::string crop_name(int crop) {
    return std::string(crop_display_name(crop));
}

// Why a value of the season cannot be meant, for the crops the records rate.
std::vector<std::string> season_problems(const per_crop<bool>& rated, const what_if_season& season) {
    std::vector<std::string> problems;
    for (const int crop : all_crops()) {
        if (!rated[crop])
            continue;
        const what_if_crop& named = season.crops[crop];
        // The negated comparisons make NaN fail these checks too.
        if (!(named.harvest_price > 0.0) || !std::isfinite(named.harvest_price))
            problems.push_back(crop_name(crop) + " harvest price must be a number above 0");
        if (!(named.yield.value >= 0.0) || !std::isfinite(named.yield.value))
            problems.push_back(crop_name(crop) + " yield must be a number of 0 or more");
    }
    return problems;
}

} // namespace

std::string price_as_written(double price) {
    int places = 2;
    // Adds places from 2 until rounding there matches rounding at 4: 4.625 gives "$4.625" and 4.6
    // gives "$4.60".
    while (places < 4 && round_to_places(price, places) != round_to_places(price, 4))
        ++places;
    std::string text = "$";
    c_append_fixed(text, price, places);
    return text;
}

what_if_season expected_season(const policy_inputs& inputs) {
    what_if_season season;
    for (const int crop : all_crops())
        season.crops[crop] = {inputs.price[crop], {}};
    return season;
}

what_if_result assess_what_if(const policy_inputs& inputs, const reference_data& data,
                              const std::vector<coverage_record>& records, const what_if_season& season) {
    what_if_result result;
    result.figures.resize(records.size());
    // The county's answers decide which crops are rated and which join the whole farm, and the
    // season is checked against those answers.
    const crop_questions questions =
        ask_crop_questions(inputs, lookup_county_values(data, inputs.state_fips, inputs.county_fips));
    result.problems = season_problems(questions.rated, season);
    // Any problem with the season leaves every figure empty.
    if (!result.problems.empty())
        return result;
    per_crop<season_crop> crops;
    std::vector<season_crop> members;
    for (const int crop : all_crops()) {
        if (!questions.rated[crop])
            continue;
        crops[crop] = season_crop_of(inputs, crop, season.crops[crop]);
        // Members are copies taken after the crop is built.
        if (questions.in_whole_farm[crop])
            members.push_back(crops[crop]);
    }
    for (std::size_t k = 0; k < records.size(); ++k) {
        const coverage_record& record = records[k];
        // Refused cells and cells without a guarantee keep an empty entry, so figures stay aligned
        // with records.
        if (record.cell.refused || !record.cell.guarantee_per_acre)
            continue;
        std::optional<what_if_figures> figures;
        switch (record.structure) {
        case unit_structure::units:
            figures = units_figures(record, crops[record.crop_number]);
            break;
        case unit_structure::enterprise:
            figures = enterprise_figures(record, crops[record.crop_number]);
            break;
        case unit_structure::whole_farm:
            figures = whole_farm_figures(inputs, record, members);
            break;
        }
        // Non-finite figures are dropped, and only one message is added however many records fail.
        if (finite(*figures))
            result.figures[k] = figures;
        else if (result.problems.empty())
            result.problems.push_back("Some what-if figures cannot be shown: the prices or yields named "
                                      "leave the range of numbers");
    }
    return result;
}

what_if_grid what_if_grid_of(const policy_inputs& inputs, const reference_data& data,
                             const coverage_record& record, const std::array<per_crop<double>, 3>& prices,
                             const std::array<per_crop<what_if_yield>, 3>& yields) {
    what_if_grid grid;
    for (std::size_t p = 0; p < prices.size(); ++p) {
        for (std::size_t y = 0; y < yields.size(); ++y) {
            what_if_season season;
            for (const int crop : all_crops())
                season.crops[crop] = {prices[p][crop], yields[y][crop]};
            // One record per call, so front() is its figure; each call looks the county up again.
            what_if_result result = assess_what_if(inputs, data, {record}, season);
            grid.cells[p][y] = result.figures.front();
            // Each problem is kept once, in the order first met across the nine seasons.
            for (const std::string& problem : result.problems)
                if (std::find(grid.problems.begin(), grid.problems.end(), problem) == grid.problems.end())
                    grid.problems.push_back(problem);
        }
    }
    return grid;
}

std::string break_even_sentence(const policy_inputs& inputs, const what_if_season& season,
                                const coverage_record& record, const what_if_figures& figures,
                                break_even_price at) {
    const break_even_yield& figure =
        at == break_even_price::entered ? figures.at_entered_price : figures.at_harvest_price;
    const std::string level = std::to_string(record.coverage_level) + "% ";
    const auto percent = [](double value) {
        // Shown whole and rounded down, so 83.9 shows as 83%, keeping the rule that a yield below
        // the figure pays.
        return c_format("%.0f%% of APH", round_down_to_places(value, 0));
    };
    if (record.structure == unit_structure::whole_farm) {
        if (!figure.percent_of_aph)
            return {};
        return std::string(at == break_even_price::entered ? "at the projected prices"
                                                           : "at the harvest prices named") +
               ", " + level + "whole farm pays when your yields fall below " +
               percent(*figure.percent_of_aph) + " on every crop";
    }
    const int crop = record.crop_number;
    // The entered price comes from the policy inputs and the harvest price from the season, to
    // match the prices the figure was formed at.
    const double price =
        at == break_even_price::entered ? inputs.price[crop] : season.crops[crop].harvest_price;
    const std::string start = "at " + price_as_written(price) + ", " + level;
    const std::string per_acre = figure.per_acre
                                     ? c_format("%.0f %s/acre", round_down_to_places(*figure.per_acre, 0),
                                                std::string(crop_yield_unit(crop)))
                                     : std::string();
    if (record.structure == unit_structure::enterprise)
        return figure.per_acre
                   ? start + "enterprise unit pays when your average yield falls below " + per_acre
                   : std::string();
    // A crop with one unit is worded by its yield per acre; with several units the APH yields
    // differ, so the shared figure is a percent of APH.
    if (inputs.units(crop).count() == 1)
        return figure.per_acre ? start + "units pay when your yield falls below " + per_acre : std::string();
    return figure.percent_of_aph
               ? start + "units pay when your yields fall below " + percent(*figure.percent_of_aph)
               : std::string();
}

std::optional<double> crop_aph_yield(const policy_inputs& inputs, int crop) {
    double acres = 0.0;
    double aph_acres = 0.0;
    for (const insurance_unit& unit : inputs.units(crop)) {
        acres += unit.insured_acres();
        aph_acres += unit.aph_yield * unit.insured_acres();
    }
    // No positive acres gives an empty result instead of a division by zero.
    if (!(acres > 0.0))
        return std::nullopt;
    // 100 acres at 180 and 50 acres at 150 give (18,000 + 7,500) / 150 = 170.
    return aph_acres / acres;
}
