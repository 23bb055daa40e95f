#include "fixtures.h"
#include "rating/table_rate_check.h"

#include <gtest/gtest.h>

namespace {

// The reference Illinois table rates every offered crop of its counties
// within 0..1; a constant term that pulls Corn below 0 is warned of with the
// first county and inputs where it does.
TEST(TableRateCheck, WarnsOfATableGivingRatesOutsideZeroToOneOnItsCounties) {
    reference_data data = fixtures::illinois_fixture();
    EXPECT_EQ(table_rate_warnings(data), std::vector<std::string>{});

    coefficient_table edited = *data.single_crop_table(17);
    edited.values[0] = -0.2f; // X index 0, Corn without the option
    fixtures::set_single_crop_table(data, 17, edited);
    const std::vector<std::string> warnings = table_rate_warnings(data, 17);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("single-crop B values of Illinois (17) give ", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("premium rates below 0 or above 1 on the state's own counties, which the "
                               "programs refuse to show; first Corn without the option, 65% coverage, 65% "
                               "rate 0.01, at the reference yield of Adams (1): -0."),
              std::string::npos)
        << warnings[0];
    EXPECT_EQ(table_rate_warnings(data, 27), std::vector<std::string>{});
}

} // namespace
