#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "risk/what_if_view.h"

#include <gtest/gtest.h>

#include <algorithm>

// The Illinois whole-farm example at round prices: Corn at $4.00 on unit 1
// (100 insured acres, APH 120) and unit 2 (25 insured acres, APH 140), an
// acre-weighted APH yield of 124; Soybeans at $10.00 on one unit. At 75% the
// Corn enterprise unit guarantees $372.00 an acre: at a harvest price of $3.30
// it pays below 372 / 3.30 = 112.73 bu/acre, 90.91% of 124.

namespace {

using yield_kind = what_if_yield::kind;

class WhatIfView : public ::testing::Test {
protected:
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};
    coverage_comparison comparison;
    std::vector<coverage_record> records;

    void SetUp() override {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
        policy.inputs.price[crop_corn] = 4.0;
        policy.inputs.price[crop_soybeans] = 10.0;
        comparison = compare_coverage(policy.inputs, data);
        records = comparison_records(comparison);
    }

    std::vector<what_if_view_table> view_of(const what_if_season& season,
                                            std::optional<unit_structure> only) {
        const what_if_result result = assess_what_if(policy.inputs, data, records, season);
        const std::vector<budget_verdict> verdicts(records.size());
        return what_if_view(comparison, records, result, verdicts, policy.inputs, season, only);
    }
};

TEST_F(WhatIfView, AYieldIsSaidTheOtherWayAtTheCropsAcreWeightedAph) {
    ASSERT_EQ(crop_aph_yield(policy.inputs, crop_corn), 124.0);
    struct conversion {
        what_if_yield from;
        yield_kind to;
        std::optional<double> aph;
        what_if_yield expected;
    };
    for (const conversion& c : {
             conversion{{yield_kind::percent_of_aph, 80.0},
                        yield_kind::per_acre,
                        124.0,
                        {yield_kind::per_acre, 99.2}},
             conversion{{yield_kind::per_acre, 100.0},
                        yield_kind::percent_of_aph,
                        124.0,
                        {yield_kind::percent_of_aph, 80.6}},
             conversion{
                 {yield_kind::per_acre, 100.0}, yield_kind::per_acre, 124.0, {yield_kind::per_acre, 100.0}},
             // Without an APH yield the number stays as typed.
             conversion{{yield_kind::percent_of_aph, 80.0},
                        yield_kind::per_acre,
                        std::nullopt,
                        {yield_kind::per_acre, 80.0}},
         })
        EXPECT_EQ(converted_yield(c.from, c.to, c.aph), c.expected);
    policy.inputs.units(crop_corn).clear();
    EXPECT_FALSE(crop_aph_yield(policy.inputs, crop_corn));
}

TEST_F(WhatIfView, BreakEvenYieldsAreShownRoundedDownInTheYieldsOwnForm) {
    what_if_season season = expected_season(policy.inputs);
    season.crops[crop_corn].harvest_price = 3.3;
    for (const yield_kind kind : {yield_kind::percent_of_aph, yield_kind::per_acre}) {
        season.crops[crop_corn].yield.type = kind;
        const std::vector<what_if_view_table> tables = view_of(season, unit_structure::enterprise);
        const what_if_view_table& corn = tables.front();
        ASSERT_EQ(corn.crop_number, crop_corn);
        ASSERT_EQ(corn.headers.size(), 1 + what_if_columns().size());
        const auto row = std::find(corn.levels.begin(), corn.levels.end(), 75) - corn.levels.begin();
        const bool bushels = kind == yield_kind::per_acre;
        EXPECT_EQ(corn.headers[3], bushels ? "Enterprise\nunit\nPays below\nbu/acre\nat $4.00"
                                           : "Enterprise\nunit\nPays below\n% of APH\nat $4.00");
        EXPECT_EQ(corn.headers[4].substr(corn.headers[4].rfind('\n') + 1), "at $3.30");
        EXPECT_EQ(corn.column_keys[4], bushels ? "harvest_break_even_yield" : "harvest_break_even_percent");
        EXPECT_EQ(corn.rows[row][3].text, bushels ? "93" : "75");
        EXPECT_EQ(corn.rows[row][4].text, bushels ? "112" : "90");
        EXPECT_EQ(corn.records[row][4], corn.records[row][1]);
        EXPECT_EQ(records[corn.records[row][1]].structure, unit_structure::enterprise);
    }
    // The whole farm's is a share of APH on every crop.
    const std::vector<what_if_view_table> tables = view_of(season, std::nullopt);
    EXPECT_NE(tables.back().headers[3].find("% of APH\nat projected\nprices"), std::string::npos);
}

TEST_F(WhatIfView, ARefusedSeasonLeavesEveryFigureEmptyWithItsReason) {
    what_if_season season = expected_season(policy.inputs);
    season.crops[crop_soybeans].harvest_price = 0.0;
    for (const what_if_view_table& table : view_of(season, std::nullopt))
        for (const std::vector<comparison_view_cell>& row : table.rows)
            for (std::size_t c = 1; c < row.size(); ++c) {
                EXPECT_EQ(row[c].text, "");
                EXPECT_EQ(row[c].tip, "Soybeans harvest price must be a number above 0");
            }
}

TEST_F(WhatIfView, TheRecordsCarryTheStructuresShownAndTheWholeFarm) {
    const what_if_season season = expected_season(policy.inputs);
    const what_if_result result = assess_what_if(policy.inputs, data, records, season);
    const record_table table =
        what_if_view_record_table(policy.inputs, season, records, result, unit_structure::units);
    const auto count = [&](unit_structure structure) {
        return std::count_if(records.begin(), records.end(),
                             [&](const coverage_record& r) { return r.structure == structure; });
    };
    EXPECT_EQ(table.rows.size(),
              static_cast<std::size_t>(count(unit_structure::units) + count(unit_structure::whole_farm)));
    for (const std::string_view key : {"payment_per_acre", "left_per_acre", "break_even_percent",
                                       "harvest_break_even_yield", "break_even_sentence"})
        EXPECT_NE(std::find(table.fields.begin(), table.fields.end(), key), table.fields.end()) << key;
}

} // namespace
