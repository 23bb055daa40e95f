#pragma once

#include "fixtures.h"

#include "model/farm_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace listings_test {

// Splits a clipboard text at its CR LF line ends; a bare LF or CR anywhere
// fails the split (returned as a line holding "<bad line end>").
inline std::vector<std::string> crlf_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (end == std::string_view::npos || line.find_first_of("\r\n") != std::string_view::npos)
            return {"<bad line end>"};
        lines.emplace_back(line);
        start = end + 2;
    }
    return lines;
}

inline std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos)
            return out;
        start = tab + 1;
    }
}

// The whole-farm worked example on the multi-state fixture, alerts recorded.
class whole_farm_example : public ::testing::Test {
protected:
    reference_data data = fixtures::multi_state_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override {
        policy.set_alert_sink(&alerts);
        fixtures::load_whole_farm_example(policy);
    }
};

} // namespace listings_test
