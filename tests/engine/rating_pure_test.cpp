/*
 * Checks that rating behaves as a function of its inputs alone. policy_inputs copy deeply, giving
 * new unit objects, and compare by value. Rating the whole-farm or crop page twice, or on a copy,
 * gives identical rows, lines, derived records and copy texts, and never alters the inputs or
 * raises alerts. show_whole_farm_page stores its derived record into the policy, so texts built
 * from either record match. The crop page's enterprise rate does not depend on whether the
 * whole-farm page was shown first. Deselecting a crop zeroes its guarantee in both the page and
 * the policy record.
 */
#include "fixtures.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "rating/rate.h"
#include "rating_helpers.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

class PureRating : public ::testing::Test {
protected:
    // The fixture does not attach alerts to the policy. The pure rate_* calls take the alert sink
    // as an explicit argument instead.
    PureRating() : data(illinois_fixture()), policy(data) { load_whole_farm_example(policy); }
    reference_data data;
    farm_policy policy;
    recorded_alerts alerts;
};

TEST_F(PureRating, InputsCopyAndCompareAsValues) {
    policy_inputs copy = policy.inputs;
    EXPECT_EQ(copy, policy.inputs);
    // Distinct head pointers show that copying builds new units rather than sharing the
    // original's.
    EXPECT_NE(copy.units(crop_corn).head(), policy.inputs.units(crop_corn).head()); // new units
    copy.units(crop_corn).head()->acres = 101;
    EXPECT_NE(copy, policy.inputs);
    // Editing the copy's unit breaks equality but leaves the original at 100 acres.
    EXPECT_EQ(policy.inputs.units(crop_corn).head()->acres, 100.0);
}

TEST_F(PureRating, RatingTwiceOrACopyGivesTheSameFiguresAndLeavesTheInputs) {
    const policy_inputs before = policy.inputs;
    // rate_whole_farm works on policy_inputs and data directly, not on the farm_policy, so the
    // second call on a copy must reproduce the first exactly.
    const whole_farm_page_figures first = rate_whole_farm(policy.inputs, data, alerts);
    const policy_inputs copy = policy.inputs;
    const whole_farm_page_figures second = rate_whole_farm(copy, data, alerts);
    EXPECT_EQ(policy.inputs, before);
    for (std::size_t r = 0; r < first.rows.size(); ++r)
        EXPECT_EQ(whole_farm_page_row_texts(first.rows[r]), whole_farm_page_row_texts(second.rows[r])) << r;
    EXPECT_EQ(first.status_line, second.status_line);
    // Equality of the derived records covers figures not shown in the row texts.
    EXPECT_EQ(first.derived, second.derived);
    EXPECT_EQ(whole_farm_page_row_texts(first.rows[0]),
              (std::array<std::string, 5>{"225.68", "9.28", "1,160", "685", "475"}));

    const crop_page_results page = rate_crop_page(policy.inputs, crop_corn, data, alerts);
    const crop_page_results again = rate_crop_page(copy, crop_corn, data, alerts);
    EXPECT_EQ(page.rate_summary_line, again.rate_summary_line);
    EXPECT_EQ(page.averages_line, again.averages_line);
    EXPECT_EQ(page.derived, again.derived);
    EXPECT_EQ(crop_copy_text(policy.inputs, crop_corn, data, alerts),
              crop_copy_text(copy, crop_corn, data, alerts));
    // A second check after the crop-page and copy-text calls shows that those calls, too, leave
    // the inputs unchanged.
    EXPECT_EQ(policy.inputs, before);
    EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(PureRating, ThePageTextsStartFromTheirPage) {
    const whole_farm_page_figures page = show_whole_farm_page(policy);
    // Showing the page writes its derived record into policy.derived, which is why the two text
    // builders below agree.
    EXPECT_EQ(policy.derived, page.derived);
    EXPECT_EQ(whole_farm_copy_text(policy.inputs, page.derived, data, alerts),
              whole_farm_copy_text(policy.inputs, policy.derived, data, alerts));
    // Both calls pass the same 40 and 63 arguments and differ only in the derived record used.
    EXPECT_EQ(combination_test_text(policy.inputs, page.derived, 40, 63, data, alerts),
              combination_test_text(policy.inputs, policy.derived, 40, 63, data, alerts));
}

// The worked single unit (Corn at coverage 75, enterprise coverage 65): the
// enterprise rate is formed with the guarantee 0.65 x price x yldbar, whether
// or not the whole-farm page was rated first.
TEST(EnterpriseGuarantee, CropPageShowsTheSameEnterpriseRateBeforeAndAfterTheWholeFarmPage) {
    const reference_data data = illinois_fixture();
    farm_policy policy(data);
    policy.inputs.coverage_level[crop_corn] = 75;
    add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
    const std::string expected = "CtyYld=116.000000 ppfactc=1.000000 Premium1=0.064800 Ent Prem=0.042900";

    EXPECT_EQ(show_crop_page(policy, crop_corn).rate_summary_line, expected);
    const std::string fresh_listing = crop_copy_text(policy.inputs, crop_corn, data, *policy.alerts);
    show_whole_farm_page(policy);
    // The rate line is compared against the fixed expected string both before and after the
    // whole-farm page is shown, so any change to it from the whole-farm run would fail here.
    EXPECT_EQ(show_crop_page(policy, crop_corn).rate_summary_line, expected);
    const std::string listing = crop_copy_text(policy.inputs, crop_corn, data, *policy.alerts);
    EXPECT_EQ(listing, fresh_listing);
    // SRG = 2.8f x 120 x 0.65
    EXPECT_NE(listing.find("\r\n2.800000\t120.000000\t218.399996\t0.650000\r\n"), std::string::npos)
        << listing;
}

TEST_F(PureRating, ACropThatIsNotRatedShowsNoGuarantee) {
    // Before deselection the Soybeans guarantee is the widened float product, not exactly 171.6.
    EXPECT_EQ(show_whole_farm_page(policy).rows[1].guarantee_per_acre, 171.59999752044678);
    policy.inputs.crop_selected[crop_soybeans] = false;
    const whole_farm_page_figures page = show_whole_farm_page(policy);
    EXPECT_EQ(page.rows[1].guarantee_per_acre, 0.0);
    EXPECT_FALSE(page.rows[1].total_premium.has_value());
    // The policy's own record is zeroed as well, not only the page figures.
    EXPECT_EQ(policy.derived.enterprise_guarantee_per_acre[crop_soybeans], 0.0);
}

} // namespace
