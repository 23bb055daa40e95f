#include "county/crops.h"
#include "fixtures.h"
#include "model/farm_policy.h"
#include "model/policy_input_check.h"
#include "rating/checked_pages.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::vector<std::string> texts(const std::vector<input_problem>& problems) {
    std::vector<std::string> out;
    for (const input_problem& problem : problems)
        out.push_back(problem.text);
    return out;
}

TEST(PolicyInputCheck, NamesEachInputThatCannotBeMeant) {
    const reference_data data = fixtures::illinois_fixture();
    farm_policy policy(data);
    fixtures::add_corn_example_units(policy);
    EXPECT_EQ(texts(check_policy_inputs(policy.inputs)), std::vector<std::string>{});

    insurance_unit& unit = *policy.inputs.units(crop_corn).head();
    unit.aph_yield = std::numeric_limits<double>::quiet_NaN();
    unit.written_agreement_rate = -0.01;
    policy.inputs.price[crop_soybeans] = std::numeric_limits<double>::infinity();
    policy.inputs.coverage_level[crop_corn] = 101;
    policy.inputs.enterprise_coverage_level[crop_winter_wheat] = 0;
    policy.inputs.sections[crop_spring_wheat] = -1;
    policy.inputs.whole_farm_coverage_level = -2147483647 - 1;
    const std::vector<input_problem> problems = check_policy_inputs(policy.inputs);
    EXPECT_EQ(
        texts(problems),
        (std::vector<std::string>{
            "Whole Farm Coverage = -2147483648 is not a coverage level (levels are whole percents: 75 means "
            "75%)",
            "Coverage 1 = 101 is not a coverage level (levels are whole percents: 75 means 75%)",
            "APH Yield 1 01 = nan is not a finite number",
            "Written Agreement 1 01 = -0.01 is negative",
            "Price Soybeans = inf is not a finite number",
            "Sections Spring Wheat = -1 is negative",
            "Enterprise Coverage 7 = 0 is not a coverage level (levels are whole percents: 75 means 75%)",
        }));
    EXPECT_EQ(crop_input_problems(problems, crop_corn).size(), 3u);
    // Spring Wheat and Winter Wheat are not rated in this county.
    EXPECT_EQ(whole_farm_input_problems(policy.inputs, data, problems).size(), 5u);
}

TEST(PolicyInputCheck, LimitsThatCanBeMeantStillRate) {
    const reference_data data = fixtures::illinois_fixture();
    farm_policy policy(data);
    fixtures::add_corn_example_units(policy);
    policy.inputs.coverage_level[crop_corn] = 100;
    policy.inputs.sections[crop_corn] = 0;
    policy.inputs.units(crop_corn).head()->share = 1.0;
    policy.inputs.units(crop_corn).head()->acres = 0.0;
    const checked_crop_page page =
        rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
    EXPECT_EQ(page.problems, std::vector<std::string>{});
    EXPECT_TRUE(page.rated);
    EXPECT_TRUE(page.results.rows[0].has_value());
    EXPECT_TRUE(page.results.rows[1].has_value());
}

// A count of sections above any farm's, and a prevented-planting choice
// outside its three, are refused; at the edges they rate.
TEST(PolicyInputCheck, SectionsAndPreventedPlantingChoicesOutsideTheirRanges) {
    struct case_row {
        int sections, pp, pp_enterprise, pp_whole_farm;
        std::vector<std::string> problems;
    };
    const case_row cases[] = {
        {max_sections, 2, 0, 1, {}},
        {max_sections + 1,
         0,
         0,
         0,
         {"Sections Corn = 10000 is above 9999, more sections than any farm has of one crop in a county"}},
        {2000000000,
         0,
         0,
         0,
         {"Sections Corn = 2000000000 is above 9999, more sections than any farm has of one crop in a "
          "county"}},
        {1,
         7,
         3,
         -1,
         {"Prevented Planting Select Whole Farm = -1 is not a prevented-planting choice (0 standard, 1 plus "
          "5%, 2 plus 10%)",
          "Prevented Planting Select 1 = 7 is not a prevented-planting choice (0 standard, 1 plus 5%, 2 plus "
          "10%)",
          "Prevented Planting Select Enterprise 1 = 3 is not a prevented-planting choice (0 standard, 1 plus "
          "5%, 2 plus 10%)"}},
    };
    const reference_data data = fixtures::illinois_fixture();
    for (const case_row& c : cases) {
        farm_policy policy(data);
        fixtures::add_corn_example_units(policy);
        policy.inputs.sections[crop_corn] = c.sections;
        policy.inputs.pp_select[crop_corn] = c.pp;
        policy.inputs.pp_select_enterprise[crop_corn] = c.pp_enterprise;
        policy.inputs.pp_select_whole_farm = c.pp_whole_farm;
        EXPECT_EQ(texts(check_policy_inputs(policy.inputs)), c.problems) << c.sections;
        const checked_crop_page page =
            rate_checked_crop_page(policy.inputs, policy.derived, crop_corn, data, *policy.alerts);
        EXPECT_EQ(page.rated, c.problems.empty()) << c.sections;
        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(policy.inputs, policy.derived, data, *policy.alerts);
        EXPECT_EQ(farm.rated, c.problems.empty()) << c.sections;
    }
}

// The form's fields ask the same question of a typed value, so the two agree
// to the digit the store keeps.
TEST(PolicyInputCheck, ValueProblemsByKind) {
    struct case_row {
        input_kind kind;
        double value;
        std::string problem;
    };
    const std::vector<case_row> cases{
        {input_kind::amount, 0.0, ""},
        {input_kind::amount, 1e300, ""},
        {input_kind::amount, -0.01, "is negative"},
        {input_kind::amount, -0.0000001, ""}, // kept as 0.000000
        {input_kind::amount, std::numeric_limits<double>::infinity(), "is not a finite number"},
        {input_kind::share, 1.0, ""},
        {input_kind::share, 1.0000001, ""}, // kept as 1.000000
        {input_kind::share, 1.01, "is above 1"},
        {input_kind::share, -0.5, "is negative"},
        {input_kind::count, 0.0, ""},
        {input_kind::count, -1.0, "is negative"},
        {input_kind::sections, 9999.0, ""},
        {input_kind::sections, 10000.0,
         "is above 9999, more sections than any farm has of one crop in a county"},
        {input_kind::sections, -1.0, "is negative"},
    };
    for (const case_row& row : cases)
        EXPECT_EQ(input_value_problem(row.kind, row.value), row.problem) << row.value;
}

// The check skips the "%lf" round trip for a value within its range; it must
// refuse exactly what the round trip refuses, near every bound and far off.
TEST(PolicyInputCheck, RefusesWhatTheStoredValueRefuses) {
    const auto refused_as_stored = [](input_kind kind, double value) {
        const double stored = parse_double_prefix(format_lf(value));
        return !std::isfinite(value) || stored < range_of(kind).minimum || stored > range_of(kind).maximum;
    };
    std::vector<double> values{0.0,
                               -0.0,
                               std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min()};
    for (const double bound : {0.0, 1.0, 9999.0})
        for (const double step : {1e-3, 4e-7, 5e-7, 5.000001e-7, 6e-7, 1e-9, 1e-15})
            for (const double sign : {-1.0, 1.0})
                values.push_back(bound + sign * step);
    for (double value = -1.0; value < 1.0; value = std::nextafter(value + 3.3e-5, 2.0))
        values.push_back(value);
    for (const input_kind kind :
         {input_kind::amount, input_kind::share, input_kind::count, input_kind::sections})
        for (const double value : values)
            EXPECT_EQ(!input_value_problem(kind, value).empty(), refused_as_stored(kind, value)) << value;
}

} // namespace
