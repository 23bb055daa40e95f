// The listings' one checked road: refused for inputs no one can mean or a
// figure that is not finite, as the desktop's buttons and the tool see them.

#include "fixtures.h"

#include "model/farm_policy.h"
#include "rating/checked_listings.h"
#include "rating/rate.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class CheckedListings : public ::testing::Test {
protected:
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
        policy.derived = rate_whole_farm(policy.inputs, data, alerts).derived;
    }

    std::vector<checked_listing> every_listing() {
        return {checked_crop_copy(policy.inputs, &policy.derived, crop_corn, data, alerts),
                checked_whole_farm_copy(policy.inputs, &policy.derived, data, alerts),
                checked_combination_test(policy.inputs, &policy.derived, 1, 3, data, alerts),
                checked_acreage_loop(policy.inputs, &policy.derived, data, alerts),
                checked_b_value_dump(policy.inputs, &policy.derived, data, alerts)};
    }
};

TEST_F(CheckedListings, ShownAsTheListingTextsFormThem) {
    const std::vector<checked_listing> listings = every_listing();
    for (const checked_listing& listing : listings) {
        EXPECT_TRUE(listing.shown()) << listing.problems.front();
        EXPECT_FALSE(listing.text.empty());
    }
    EXPECT_EQ(listings[0].text, crop_copy_text(policy.inputs, crop_corn, data, alerts));
    EXPECT_EQ(listings[1].text, whole_farm_copy_text(policy.inputs, policy.derived, data, alerts));
}

TEST_F(CheckedListings, AnInputNoOneCanMeanRefusesEveryListingItRatesFrom) {
    policy.inputs.units(crop_corn).head()->aph_yield = std::numeric_limits<double>::quiet_NaN();
    for (const checked_listing& listing : every_listing()) {
        EXPECT_FALSE(listing.shown());
        EXPECT_TRUE(listing.text.empty());
        ASSERT_FALSE(listing.problems.empty());
        EXPECT_EQ(listing.problems.front(), "APH Yield 1 01 = nan is not a finite number");
    }
}

TEST(ListingFault, NamesTheFirstLineOfAFieldThatIsNotFinite) {
    EXPECT_EQ(listing_fault("Index\tX\n1\t0.5\n"), std::nullopt);
    EXPECT_EQ(listing_fault("Index\tX\nSum\tinf\n"),
              "a figure of the listing is not a finite number: line 2 (Sum)");
    EXPECT_EQ(listing_fault("A\t-nan\nB\tinf\r\nC\tnan\n"),
              "figures of the listing are not finite numbers: line 1 (A) and 2 more lines");
    EXPECT_EQ(listing_fault("Information\tinfinite\n"), std::nullopt) << "words are not figures";
}

} // namespace
