/*
 * Tests the round trip of the "Risk" group between a profile store and risk_assumptions.
 * save_risk_assumptions writes each field as text under its own key. load_risk_assumptions fills
 * the struct and returns a list of problem messages, empty when every value was read. The first
 * test stores one of each field kind, per-unit histories included, and checks both the stored
 * texts and the struct read back. The second stores one unreadable value next to a good one and
 * expects exactly one message naming the key.
 */
#include "model/memory_profile_store.h"
#include "model/risk_scenario.h"

#include <gtest/gtest.h>

namespace {

TEST(RiskScenario, AFileWithoutTheGroupGivesTheDefaultsAndAStoredGroupReadsBack) {
    memory_profile_store empty;
    risk_assumptions read;
    // A store with no Risk keys gives no problems and leaves every field at its default.
    EXPECT_TRUE(load_risk_assumptions(empty, read).empty());
    EXPECT_EQ(read, risk_assumptions{});

    risk_assumptions chosen;
    // Seven significant digits check that the stored text keeps the full value rather than a fixed
    // six decimals.
    chosen.yield_variability[crop_corn] = 0.1234567;
    chosen.price_yield_correlation[crop_barley] = -0.45;
    chosen.unit_yield_correlation = 0.6;
    chosen.crop_price_correlation = 0.0;
    chosen.crop_yield_correlation = 0.3;
    chosen.draws = 2500;
    // This is the largest unsigned 64-bit value, the top of the range that the Seed check accepts.
    chosen.seed = 18446744073709551615ULL;
    chosen.yield_skewness[crop_soybeans] = -1.25;
    chosen.expected_yield_factor[crop_corn] = 1.05;
    // A zero yield stays in the history and is written as "2020:0", not dropped.
    chosen.yield_histories[crop_corn] = {{2019, 181.5}, {2020, 0.0}, {2021, 203.25}};
    // Unit index 1 is stored under "Yield History Corn Unit 2", so the keys number units from one.
    chosen.unit_yield_histories[crop_corn][1] = {{2020, 170.0}, {2021, 0.0}};
    memory_profile_store store;
    save_risk_assumptions(chosen, store);
    EXPECT_EQ(store.raw_text("Risk", "Yield Variability Corn"), "0.1234567");
    EXPECT_EQ(store.raw_text("Risk", "Yield History Corn"), "2019:181.5 2020:0 2021:203.25");
    EXPECT_EQ(store.raw_text("Risk", "Yield History Corn Unit 2"), "2020:170 2021:0");
    EXPECT_EQ(store.raw_text("Risk", "Yield History Soybeans"), std::nullopt) << "no history, no line";
    EXPECT_EQ(store.raw_text("Risk", "Price Yield Correlation Barley"), "-0.45");
    EXPECT_TRUE(store.section("Settings").empty()) << "the Settings values stay as they are";
    risk_assumptions back;
    EXPECT_TRUE(load_risk_assumptions(store, back).empty());
    // Comparing the whole struct shows the text form loses nothing, including 0.1234567 and the
    // full seed.
    EXPECT_EQ(back, chosen);
}

TEST(RiskScenario, ValuesNoOneCanMeanAreNamedAndKeepTheirField) {
    struct bad_value {
        const char* key;
        const char* text;
        const char* problem;
    };
    // Draws must be a whole number within 100..100000, so 2500.5 and 1000000 give the same message
    // as 10. A history must be space-separated year:yield pairs with a plain decimal yield of 0 or
    // more, so a comma, a negative yield or a hex yield rejects the entry.
    for (const bad_value& bad : {
             bad_value{"Yield Variability Corn", "-0.2", "Yield Variability Corn must be 0 or more"},
             {"Yield Variability Corn", "20%", "Yield Variability Corn is not a number: \"20%\""},
             {"Price Yield Correlation Soybeans", "-1.5",
              "Price Yield Correlation Soybeans must be a correlation from -1 to 1"},
             {"Unit Yield Correlation", "nan", "Unit Yield Correlation is not a number: \"nan\""},
             {"Crop Yield Correlation", "2", "Crop Yield Correlation must be a correlation from -1 to 1"},
             {"Draws", "10", "Draws must be a whole number from 100 to 100000"},
             {"Draws", "2500.5", "Draws must be a whole number from 100 to 100000"},
             {"Draws", "1000000", "Draws must be a whole number from 100 to 100000"},
             {"Seed", "-3", "Seed must be a whole number from 0 to 18446744073709551615"},
             {"Yield Skewness Corn", "-3.5", "Yield Skewness Corn must be from -3 to 3"},
             {"Expected Yield Factor Barley", "0", "Expected Yield Factor Barley must be from 0.2 to 5"},
             {"Yield History Corn", "2019:180,2020:190",
              "Yield History Corn: \"2019:180,2020:190\" is not a year and its yield, as in \"2019:182.5\""},
             {"Yield History Corn", "2019:-5",
              "Yield History Corn: \"2019:-5\" is not a year and its yield, as in "
              "\"2019:182.5\""},
             {"Yield History Corn", "2019:180 2019:190", "Yield History Corn: the year 2019 is given twice"},
             {"Yield History Corn", "1850:180", "Yield History Corn: the year 1850 is not from 1900 to 2200"},
             {"Yield History Corn", "2019:0x10",
              "Yield History Corn: \"2019:0x10\" is not a year and its yield, as "
              "in \"2019:182.5\""},
         }) {
        SCOPED_TRACE(std::string(bad.key) + " = " + bad.text);
        memory_profile_store store;
        store.set_raw("Risk", bad.key, bad.text);
        // The valid key beside the bad one shows that a single bad value does not stop the rest of
        // the group from loading.
        store.set_raw("Risk", "Crop Price Correlation", "0.25");
        risk_assumptions read;
        // Exactly one message is expected, so a bad value must not also raise a second complaint.
        EXPECT_EQ(load_risk_assumptions(store, read), std::vector<std::string>{bad.problem});
        risk_assumptions expected;
        expected.crop_price_correlation = 0.25;
        EXPECT_EQ(read, expected) << "the bad value keeps its default, the good one loads";
    }
}

} // namespace
