#include "county/crops.h"
#include "fixtures.h"
#include "model/farm_policy.h"
#include "model/prevented_planting.h"
#include "rating/checked_pages.h"

#include <functional>
#include <regex>

#include <gtest/gtest.h>

namespace {

// Tables whose constant term alone is `rate`: every premium rate is then
// `rate`, whatever the unit.
reference_data illinois_rating_at(float single_crop_rate, float whole_farm_rate) {
    reference_data data = fixtures::illinois_fixture();
    fixtures::set_single_crop_table(data, 17, fixtures::make_table(15, 4, [&](int row, int) {
                                        return row == 0 ? single_crop_rate : 0.0f;
                                    }));
    fixtures::set_whole_farm_table(data, 17, fixtures::make_table(330, 2, [&](int row, int) {
                                       return row == 0 ? whole_farm_rate : 0.0f;
                                   }));
    return data;
}

// A rate above 1 asks more than the liability: the figure is refused with the
// table in use named, a rate past the digits a rate has unprinted; a rate of 1
// is still a premium.
TEST(CheckedRate, RatesAboveOneAreRefusedNamingTheTable) {
    {
        const reference_data data = illinois_rating_at(1000.0f, 0.05f);
        farm_policy policy(data);
        fixtures::load_whole_farm_example(policy);
        const checked_crop_page corn =
            rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
        EXPECT_TRUE(corn.rated);
        ASSERT_EQ(corn.problems.size(), 3u);
        EXPECT_EQ(corn.problems[0], "Corn unit 1: the premium rate is 10 or more, a premium larger than the "
                                    "liability; the single-crop table of Illinois (17) in use cannot give it "
                                    "(check it with zavo data-check)");
        EXPECT_FALSE(corn.results.rows[0] || corn.results.rows[1]);
        EXPECT_FALSE(corn.results.rate_summary_line);

        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
        EXPECT_EQ(farm.problems,
                  (std::vector<std::string>{
                      "Corn: the premium rate is 10 or more, a premium larger than the "
                      "liability; the single-crop table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                      "Soybeans: the premium rate is 10 or more, a premium larger than the "
                      "liability; the single-crop table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                      // raised to the minimum rate formed from the crops' rates
                      "Whole Farm: the premium rate is 10 or more, a premium larger than "
                      "the liability; the single-crop table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                  }));
        EXPECT_TRUE(farm.figures.crop_row(crop_corn).blank);
        EXPECT_TRUE(farm.figures.farm_row().blank);
    }
    {
        const reference_data data = illinois_rating_at(1.0f, 1000.0f);
        farm_policy policy(data);
        fixtures::load_whole_farm_example(policy);
        const checked_crop_page corn =
            rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
        EXPECT_EQ(corn.problems, std::vector<std::string>{});
        EXPECT_TRUE(corn.results.rows[0]);

        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
        EXPECT_EQ(farm.problems,
                  (std::vector<std::string>{
                      "Whole Farm: the premium rate is 10 or more, a premium larger than "
                      "the liability; the whole-farm table of Illinois (17) in use cannot give it "
                      "(check it with zavo data-check)",
                  }));
        EXPECT_TRUE(farm.figures.farm_row().blank);
        EXPECT_FALSE(farm.figures.crop_row(crop_corn).blank);
    }
}

// Premiums no one can pay: a negative rate, a premium above the liability
// after the optional-unit load, and rates rated from inputs far outside what
// the tables are read at, which name those inputs and not the table.
struct refused_premium_case {
    const char* name;
    std::function<void(reference_data&, farm_policy&)> change;
    std::vector<std::string> corn_page; // the Corn page's problems
};

TEST(CheckedRate, PremiumsNoOneCanPayAreRefusedNamingTheirCause) {
    const std::string table = "; the single-crop table of Illinois (17) in use cannot give it (check it with "
                              "zavo data-check)";
    const std::string outside = "; it is rated from inputs outside those the tables are read at: ";
    const std::string volatility =
        "Price Volatility Corn = 5 is above 1 (a price that moves more than 100% a year)";
    const std::vector<refused_premium_case> cases{
        {"a table that gives a negative rate",
         [](reference_data& data, farm_policy&) {
             coefficient_table edited = *data.single_crop_table(17);
             edited.values[0] = -0.2f; // X index 0, Corn without the option
             fixtures::set_single_crop_table(data, 17, edited);
         },
         {"Corn unit 1: the premium rate -0.0798 is below 0, a negative premium" + table,
          "Corn unit 2: the premium rate -0.0889 is below 0, a negative premium" + table,
          "Corn enterprise unit: the premium rate -0.0816 is below 0, a negative premium" + table}},
        {"a rate under 1 that the optional-unit load lifts above the liability",
         [](reference_data& data, farm_policy& policy) {
             data = illinois_rating_at(0.95f, 0.05f);
             policy.inputs.units(crop_corn).at(0)->optional_unit = true;
         },
         {"Corn unit 1: the premium rate 0.9500 with its loads (prevented planting, unit factor, "
          "optional-unit "
          "load) is 1.0450 of the liability, a premium larger than the liability"}},
        {"a price volatility of 5",
         [](reference_data&, farm_policy& policy) { policy.inputs.price_volatility[crop_corn] = 5.0; },
         {"Corn unit 1: the premium rate 6.5385 is above 1, a premium larger than the liability" + outside +
              volatility,
          "Corn unit 2: the premium rate 6.5267 is above 1, a premium larger than the liability" + outside +
              volatility,
          "Corn enterprise unit: the premium rate 6.5361 is above 1, a premium larger than the liability" +
              outside + volatility}},
        {"an APH yield of 1e30",
         [](reference_data&, farm_policy& policy) { policy.inputs.units(crop_corn).at(0)->aph_yield = 1e30; },
         {"Corn unit 1: the revenue guarantee is too large to show" + outside +
              "APH Yield 1 01 = 1e+30 is more than ten times County Yield 1 01 = 116",
          "Corn enterprise unit: the premium rate is 10 or more, a premium larger than the liability" +
              outside + "APH Yield 1 01 = 1e+30 is more than ten times County Yield 1 01 = 116",
          "Corn: the enterprise averages are too large to show"}},
        {"an APH yield of 1e300",
         [](reference_data&, farm_policy& policy) {
             policy.inputs.units(crop_corn).at(0)->aph_yield = 1e300;
         },
         {"Corn unit 1: the revenue guarantee is too large to show" + outside +
              "APH Yield 1 01 = 1e+300 is more than ten times County Yield 1 01 = 116",
          "Corn enterprise unit: the premium rate is not a finite number" + outside +
              "APH Yield 1 01 = 1e+300 is more than ten times County Yield 1 01 = 116",
          "Corn: the enterprise averages are too large to show"}},
    };
    // No message prints a number longer than a rate or a figure.
    const std::regex long_number("[0-9]{14}|inf|nan");
    for (const refused_premium_case& c : cases) {
        reference_data data = fixtures::illinois_fixture();
        farm_policy policy(data);
        fixtures::load_whole_farm_example(policy);
        c.change(data, policy);
        const checked_crop_page corn =
            rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
        EXPECT_EQ(corn.problems, c.corn_page) << c.name;
        EXPECT_FALSE(corn.results.rate_summary_line) << c.name;
        for (const std::string& problem : corn.problems)
            EXPECT_FALSE(std::regex_search(problem, long_number)) << problem;
        EXPECT_FALSE(std::regex_search(corn.results.averages_line, long_number)) << c.name;
        // The page's refusals reach the comparison: no refused cell shows a figure.
        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
        for (const std::string& problem : farm.problems)
            EXPECT_FALSE(std::regex_search(problem, long_number)) << problem;
    }
}

// The whole-farm page judges each enterprise premium after its
// prevented-planting load: 0.95 with a factor of 1.1 asks more than the liability.
TEST(CheckedRate, EnterprisePremiumAboveItsLiabilityAfterItsLoadIsRefused) {
    const reference_data data = illinois_rating_at(0.95f, 0.05f);
    farm_policy policy(data);
    fixtures::load_whole_farm_example(policy);
    policy.inputs.pp_select_enterprise[crop_corn] = pp_plus10;
    policy.inputs.pp_factor_plus10[crop_corn] = 1.1;
    const checked_whole_farm_page farm =
        rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
    ASSERT_EQ(farm.problems.size(), 1u);
    EXPECT_EQ(farm.problems[0].rfind("Corn: the premium rate 0.9500 with its loads", 0), 0u)
        << farm.problems[0];
    EXPECT_TRUE(farm.figures.crop_row(crop_corn).blank);
    EXPECT_FALSE(farm.figures.crop_row(crop_soybeans).blank);
}

} // namespace
