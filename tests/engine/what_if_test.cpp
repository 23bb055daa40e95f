#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "risk/what_if.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <stdexcept>

// The Illinois whole-farm example at round prices: Corn at $4.00 on unit 1
// (100 insured acres, APH 120) and unit 2 (25 insured acres, APH 140),
// Soybeans at $10.00 on one unit (80 acres, APH 40). At 75% the Corn unit
// guarantees are 0.75 x 4 x 120 = $360.00 and 0.75 x 4 x 140 = $420.00 an
// acre; the enterprise unit's is 0.75 x 4 x 124.0 (yldbar) = $372.00 over 125
// acres, $46,500. The whole farm at 70% guarantees 70% of 4 x 15,500 + 10 x
// 3,200 = $94,000 over 205 acres: $320.98 an acre, $65,800.90.

namespace {

using yield_kind = what_if_yield::kind;

constexpr what_if_yield percent(double value) {
    return {yield_kind::percent_of_aph, value};
}
constexpr what_if_yield per_acre(double value) {
    return {yield_kind::per_acre, value};
}

// The season, the option, and what the cell pays: dollars, per acre, revenue per acre.
struct paid_case {
    const char* name;
    bool harvest_option;
    double corn_price;
    what_if_yield corn_yield;
    double soy_price;
    what_if_yield soy_yield;
    double payment;
    double payment_per_acre;
    double revenue_per_acre;
};

class WhatIf : public ::testing::Test {
protected:
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};
    std::vector<coverage_record> records;

    void SetUp() override {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
        policy.inputs.price[crop_corn] = 4.0;
        policy.inputs.price[crop_soybeans] = 10.0;
        records = comparison_records(compare_coverage(policy.inputs, data));
    }

    std::size_t index_of(int crop, unit_structure structure, int level) const {
        for (std::size_t k = 0; k < records.size(); ++k)
            if (records[k].crop_number == crop && records[k].structure == structure &&
                records[k].coverage_level == level)
                return k;
        throw std::runtime_error("no such record");
    }

    what_if_season season(double corn_price, what_if_yield corn_yield, double soy_price = 10.0,
                          what_if_yield soy_yield = {}) const {
        what_if_season s = expected_season(policy.inputs);
        s.crops[crop_corn] = {corn_price, corn_yield};
        s.crops[crop_soybeans] = {soy_price, soy_yield};
        return s;
    }

    what_if_figures at(std::size_t k, const what_if_season& s) const {
        const what_if_result result = assess_what_if(policy.inputs, data, records, s);
        EXPECT_TRUE(result.problems.empty());
        return result.figures.at(k).value();
    }

    // Revenue + payment - the cell's producer premium, per acre.
    double left_per_acre(std::size_t k, double revenue, double payment) const {
        const coverage_cell& cell = records[k].cell;
        return std::round((revenue + payment - cell.premiums->producer_premium) / cell.insured_acres *
                          100.0) /
               100.0;
    }

    // Each case's season on a Corn cell (125 acres), the Corn option as the case says.
    void expect_corn_pays(std::size_t k, std::span<const paid_case> cases) {
        for (const paid_case& c : cases) {
            SCOPED_TRACE(c.name);
            policy.inputs.harvest_guarantee[crop_corn] = c.harvest_option;
            const what_if_figures f = at(k, season(c.corn_price, c.corn_yield));
            EXPECT_EQ(f.payment, c.payment);
            EXPECT_EQ(f.payment_per_acre, c.payment_per_acre);
            EXPECT_EQ(f.revenue_per_acre, c.revenue_per_acre);
            EXPECT_EQ(f.left_per_acre, left_per_acre(k, c.revenue_per_acre * 125, c.payment));
        }
    }
};

TEST_F(WhatIf, TheGuaranteesAreTheRatingsOwn) {
    EXPECT_EQ(records[index_of(crop_corn, unit_structure::enterprise, 75)].cell.guarantee_per_acre, 372.0);
    EXPECT_EQ(records[index_of(0, unit_structure::whole_farm, 70)].cell.guarantee_per_acre, 320.98);
    EXPECT_EQ(records[index_of(0, unit_structure::whole_farm, 70)].cell.insured_acres, 205.0);
}

TEST_F(WhatIf, UnitsPayEachUnitOnItsOwnGuarantee) {
    const paid_case cases[] = {
        // Unit 1 96 bu x $3 = $288 (pays 72 x 100), unit 2 112 bu x $3 = $336 (pays 84 x 25).
        {"lower price and yield", false, 3.0, percent(80), 10.0, {}, 9300.00, 74.40, 297.60},
        // $360 and $420 an acre: exactly the guarantees, nothing paid.
        {"higher price, no option", false, 5.0, percent(60), 10.0, {}, 0.00, 0.00, 372.00},
        // The option raises the guarantees by 5/4 to $450 and $525: 90 x 100 + 105 x 25.
        {"higher price, option", true, 5.0, percent(60), 10.0, {}, 11625.00, 93.00, 372.00},
        // 110 bu x $3.50 = $385 on both: unit 1 clears $360, unit 2 is 35 short on 25 acres.
        {"bushels on every unit", false, 3.5, per_acre(110), 10.0, {}, 875.00, 7.00, 385.00},
    };
    expect_corn_pays(index_of(crop_corn, unit_structure::units, 75), cases);
}

TEST_F(WhatIf, AnEnterpriseUnitPaysOnItsUnitsTogether) {
    const paid_case cases[] = {
        // $385 x 125 = $48,125 clears $46,500, though unit 2 alone would pay.
        {"bushels on every unit", false, 3.5, per_acre(110), 10.0, {}, 0.00, 0.00, 385.00},
        // $288 x 100 + $336 x 25 = $37,200: $9,300 short.
        {"lower price and yield", false, 3.0, percent(80), 10.0, {}, 9300.00, 74.40, 297.60},
        // $46,500 of revenue: the guarantee raised to $58,125 pays $11,625.
        {"higher price, option", true, 5.0, percent(60), 10.0, {}, 11625.00, 93.00, 372.00},
        {"higher price, no option", false, 5.0, percent(60), 10.0, {}, 0.00, 0.00, 372.00},
    };
    expect_corn_pays(index_of(crop_corn, unit_structure::enterprise, 75), cases);
}

TEST_F(WhatIf, TheWholeFarmPaysOnEveryCropTogether) {
    const paid_case cases[] = {
        // Corn $37,200 + Soybeans 36 bu x $9 x 80 = $25,920: $63,120 against $65,800.90.
        {"lower prices and yields", false, 3.0, percent(80), 9.0, percent(90), 2680.90, 13.08, 307.90},
        // Corn $46,500 + Soybeans 28 bu x $10 x 80 = $22,400: $68,900 clears the guarantee.
        {"higher Corn price, no option", false, 5.0, percent(60), 10.0, percent(70), 0.00, 0.00, 336.10},
        // The option raises it by (62,000 x 5/4 + 32,000) / 94,000 to $76,651.05 (to cents).
        {"higher Corn price, option", true, 5.0, percent(60), 10.0, percent(70), 7751.05, 37.81, 336.10},
    };
    const std::size_t k = index_of(0, unit_structure::whole_farm, 70);
    for (const paid_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole farm's own option counts, not the crops'.
        policy.inputs.harvest_guarantee_whole_farm = c.harvest_option;
        policy.inputs.harvest_guarantee[crop_corn] = !c.harvest_option;
        const what_if_figures f = at(k, season(c.corn_price, c.corn_yield, c.soy_price, c.soy_yield));
        EXPECT_EQ(f.payment, c.payment);
        EXPECT_EQ(f.payment_per_acre, c.payment_per_acre);
        EXPECT_EQ(f.revenue_per_acre, c.revenue_per_acre);
    }
}

TEST_F(WhatIf, BreakEvenYields) {
    struct case_ {
        const char* name;
        int crop;
        unit_structure structure;
        int level;
        bool harvest_option;
        double harvest_price;
        break_even_yield at_entered;
        break_even_yield at_harvest;
    };
    const case_ cases[] = {
        // $360/$4 = 90 bu and $420/$4 = 105 bu: the same yield on both pays below 105.
        // At $3.50: 420/3.5 = 120 bu, 85.714...% of APH.
        {"units", crop_corn, unit_structure::units, 75, false, 3.5, {75.00, 105.00}, {85.71, 120.00}},
        // With the option a higher price raises guarantee and revenue alike.
        {"units, option", crop_corn, unit_structure::units, 75, true, 5.0, {75.00, 105.00}, {75.00, 105.00}},
        {"units, no option",
         crop_corn,
         unit_structure::units,
         75,
         false,
         5.0,
         {75.00, 105.00},
         {60.00, 84.00}},
        // $372/$4 = 93 bu average; $46,500 / ($4 x 15,500) = 75%. At $3.50: 106.2857... bu.
        {"enterprise",
         crop_corn,
         unit_structure::enterprise,
         75,
         false,
         3.5,
         {75.00, 93.00},
         {85.71, 106.28}},
        // $65,800.90 / $94,000 = 70.00095...%; at Corn $5 with the option the same.
        {"whole farm, option", 0, unit_structure::whole_farm, 70, true, 5.0, {70.00, {}}, {70.00, {}}},
        // Without it: $65,800.90 / (5 x 15,500 + 10 x 3,200) = 60.09...%.
        {"whole farm, no option", 0, unit_structure::whole_farm, 70, false, 5.0, {70.00, {}}, {60.09, {}}},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(c.name);
        policy.inputs.harvest_guarantee[crop_corn] = c.harvest_option;
        policy.inputs.harvest_guarantee_whole_farm = c.harvest_option;
        const what_if_figures f = at(index_of(c.crop, c.structure, c.level), season(c.harvest_price, {}));
        EXPECT_EQ(f.at_entered_price, c.at_entered);
        EXPECT_EQ(f.at_harvest_price, c.at_harvest);
    }
}

// Every cell pays nothing at its break-even yield and pays a cent below it.
TEST_F(WhatIf, EveryCellPaysJustBelowItsBreakEvenYield) {
    for (const bool option : {false, true}) {
        policy.inputs.harvest_guarantee.fill(option);
        policy.inputs.harvest_guarantee_whole_farm = option;
        const what_if_season harvest = season(4.62, {}, 11.3, {});
        const what_if_result named = assess_what_if(policy.inputs, data, records, harvest);
        for (std::size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE(std::to_string(k) + (option ? " with the option" : ""));
            const break_even_yield& b = named.figures.at(k).value().at_harvest_price;
            const bool whole_farm = records[k].structure == unit_structure::whole_farm;
            const auto paid = [&](double yield) {
                what_if_season s = harvest;
                for (const int crop : {crop_corn, crop_soybeans})
                    s.crops[crop].yield = whole_farm ? percent(yield) : per_acre(yield);
                return assess_what_if(policy.inputs, data, records, s).figures[k]->payment;
            };
            const double figure = whole_farm ? *b.percent_of_aph : *b.per_acre;
            EXPECT_EQ(paid(figure + 0.01), 0.0);
            EXPECT_GT(paid(figure - 0.01), 0.0);
        }
    }
}

TEST_F(WhatIf, BreakEvenSentences) {
    const what_if_season s = season(4.62, {}, 11.3, {});
    const what_if_result result = assess_what_if(policy.inputs, data, records, s);
    const auto sentence = [&](int crop, unit_structure structure, int level, break_even_price at) {
        const std::size_t k = index_of(crop, structure, level);
        return break_even_sentence(policy.inputs, s, records[k], *result.figures[k], at);
    };
    // 360/4.62 = 77.9 bu of 120, 420/4.62 = 90.9 bu of 140: 64.9...% of APH.
    EXPECT_EQ(sentence(crop_corn, unit_structure::units, 75, break_even_price::harvest),
              "at $4.62, 75% units pay when your yields fall below 64% of APH");
    EXPECT_EQ(sentence(crop_corn, unit_structure::units, 75, break_even_price::entered),
              "at $4.00, 75% units pay when your yields fall below 75% of APH");
    EXPECT_EQ(sentence(crop_corn, unit_structure::enterprise, 75, break_even_price::entered),
              "at $4.00, 75% enterprise unit pays when your average yield falls below 93 bu/acre");
    // One unit: 0.8 x 10 x 40 / 11.30 = 28.3 bu.
    EXPECT_EQ(sentence(crop_soybeans, unit_structure::units, 80, break_even_price::harvest),
              "at $11.30, 80% units pay when your yield falls below 28 bu/acre");
    EXPECT_EQ(sentence(0, unit_structure::whole_farm, 70, break_even_price::entered),
              "at the projected prices, 70% whole farm pays when your yields fall below 70% of APH on every "
              "crop");
}

TEST_F(WhatIf, RefusedSeasonsAndCellsStayEmpty) {
    what_if_season s = season(0.0, percent(-5));
    const what_if_result refused = assess_what_if(policy.inputs, data, records, s);
    EXPECT_EQ(refused.problems, (std::vector<std::string>{"Corn harvest price must be a number above 0",
                                                          "Corn yield must be a number of 0 or more"}));
    for (const std::optional<what_if_figures>& f : refused.figures)
        EXPECT_FALSE(f);

    std::vector<coverage_record> cells{records[index_of(crop_corn, unit_structure::units, 75)]};
    cells.push_back(cells.front());
    cells[0].cell.refused = true;
    cells[1].cell.premiums.reset();
    const what_if_result result = assess_what_if(policy.inputs, data, cells, season(3.0, percent(80)));
    EXPECT_FALSE(result.figures[0]);
    ASSERT_TRUE(result.figures[1]);
    EXPECT_EQ(result.figures[1]->payment, 9300.00) << "the payment needs no premium";
    EXPECT_FALSE(result.figures[1]->left_per_acre);
}

TEST_F(WhatIf, TheGridIsTheSeasonAtEachPriceAndYield) {
    const coverage_record& record = records[index_of(crop_corn, unit_structure::units, 75)];
    const std::array<double, 3> corn_prices{3.0, 4.0, 5.0};
    const std::array<double, 3> corn_yields{60, 80, 100};
    std::array<per_crop<double>, 3> prices;
    std::array<per_crop<what_if_yield>, 3> yields;
    for (std::size_t i = 0; i < 3; ++i) {
        prices[i] = policy.inputs.price;
        prices[i][crop_corn] = corn_prices[i];
        yields[i] = per_crop<what_if_yield>::every({});
        yields[i][crop_corn] = percent(corn_yields[i]);
    }
    const what_if_grid grid = what_if_grid_of(policy.inputs, data, record, prices, yields);
    EXPECT_TRUE(grid.problems.empty());
    for (std::size_t p = 0; p < 3; ++p)
        for (std::size_t y = 0; y < 3; ++y)
            EXPECT_EQ(grid.cells[p][y], assess_what_if(policy.inputs, data, {record},
                                                       season(corn_prices[p], percent(corn_yields[y])))
                                            .figures.front());
}

} // namespace
