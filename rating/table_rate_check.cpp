#include "rating/table_rate_check.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/county_questions.h"
#include "model/policy_inputs.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "text/c_format.h"

#include <cmath>
#include <set>
#include <tuple>

namespace {

struct state_finding {
    int count = 0;
    std::string first;
};

void check_county(const reference_data& data, const rated_state& state, int county_fips,
                  std::set<std::tuple<int, int, int>>& tried, state_finding& finding) {
    const county_values county = lookup_county_values(data, state.state_fips, county_fips);
    for (const int crop : all_crops()) {
        if (!crop_offered(state.state_fips, county, crop) || !(county.county_yield[crop] > 0.0))
            continue;
        policy_inputs inputs;
        inputs.state_fips = state.state_fips;
        inputs.county_fips = county_fips;
        insurance_unit unit;
        unit.acres = 1.0;
        unit.share = 1.0;
        unit.county_yield = county.county_yield[crop];
        unit.aph_yield = unit.county_yield;
        for (const int level : offered_coverage_levels(data, state.state_fips, county_fips, crop)) {
            if (!tried.emplace(static_cast<int>(county.area), crop, level).second)
                continue;
            inputs.coverage_level[crop] = level;
            for (const bool option : {false, true}) {
                inputs.harvest_guarantee[crop] = option;
                for (int hundredths = least_checked_rate_hundredths;
                     hundredths <= most_checked_rate_hundredths; ++hundredths) {
                    unit.aph_rate = hundredths / 100.0;
                    const double rate = rate_unit(inputs, crop, unit, data);
                    if (rate >= 0.0 && rate <= 1.0)
                        continue;
                    if (finding.count++ == 0)
                        finding.first = c_format(
                            "%s %s the option, %d%% coverage, 65%% rate %.2f, at the reference yield of %s "
                            "(%d): %s",
                            crop_display_name(crop), option ? "with" : "without", level, unit.aph_rate,
                            county_name(data, state.state_fips, county_fips), county_fips,
                            // past the digits a rate has, in short
                            c_format(std::fabs(rate) < most_printed_rate ? "%.4f" : "%.4g", rate));
                }
            }
        }
    }
}

} // namespace

std::vector<std::string> table_rate_warnings(const reference_data& data, int state_fips) {
    std::vector<std::string> warnings;
    for (const rated_state& state : rated_states()) {
        if ((state_fips != 0 && state.state_fips != state_fips) || !data.single_crop_table(state.state_fips))
            continue;
        state_finding finding;
        std::set<std::tuple<int, int, int>> tried; // region, crop, coverage level
        for (int row = 0; row < county_row_count(data, state.state_fips); ++row)
            check_county(data, state, county_fips_at(data, state.state_fips, row), tried, finding);
        if (finding.count > 0)
            warnings.push_back(c_format("single-crop B values of %s (%d) give %d premium rate%s below 0 or "
                                        "above 1 on the state's own "
                                        "counties, which the programs refuse to show; first %s",
                                        state.name, state.state_fips, finding.count,
                                        finding.count == 1 ? "" : "s", finding.first));
    }
    return warnings;
}
