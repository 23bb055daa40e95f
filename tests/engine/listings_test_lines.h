#pragma once

#include "fixtures.h"

#include "model/farm_policy.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

namespace listings_test {

using test_text::crlf_lines;
using test_text::fields;

// The whole-farm worked example on the multi-state fixture, alerts recorded.
class whole_farm_example : public ::testing::Test {
protected:
    reference_data data = fixtures::multi_state_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
    }
};

} // namespace listings_test
