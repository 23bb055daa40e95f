#include "county/crops.h"
#include "fixtures.h"
#include "model/aph_yield_check.h"
#include "model/farm_policy.h"

#include <gtest/gtest.h>

namespace {

// An APH yield more than twice or less than half its reference yield draws a
// warning naming both; one within them, or a unit without either yield, none.
TEST(AphYieldCheck, WarnsOfYieldsFarFromTheReferenceYield) {
    struct yield_case {
        double aph_yield;
        double county_yield;
        std::vector<std::string> warnings;
    };
    const std::vector<yield_case> cases{
        {120, 116, {}},
        {232, 116, {}},
        {58, 116, {}},
        {999,
         116,
         {"APH Yield 1 01 = 999 is more than twice County Yield 1 01 = 116, the county's reference yield: "
          "check "
          "it for a slip of a key"}},
        {11.6,
         116,
         {"APH Yield 1 01 = 11.6 is less than half County Yield 1 01 = 116, the county's reference yield: "
          "check it for a slip of a key"}},
        {0, 116, {}},
        {999, 0, {}},
    };
    const reference_data data = fixtures::illinois_fixture();
    for (const yield_case& c : cases) {
        farm_policy policy(data);
        fixtures::add_unit(policy, crop_corn, 100, 1.0, c.aph_yield, c.county_yield, 0.05);
        EXPECT_EQ(aph_yield_warnings(policy.inputs, crop_corn), c.warnings) << c.aph_yield;
    }
}

} // namespace
