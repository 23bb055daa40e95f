/*
 * Answers, from a state's rated-state entry and a county's yields, whether a crop is offered,
 * rated and part of the whole-farm unit, and which coverage levels the county offers. crop_offered
 * is the base of the others: rated adds the user's tick, and whole-farm also leaves out Winter
 * Wheat. ask_crop_questions computes all three answers for every crop at once under the same
 * rules.
 */
#include "model/county_questions.h"

#include "county/state_table.h"
#include "text/c_format.h"

#include <algorithm>

bool crop_offered_in_state(const reference_data& data, int state_fips, int crop_number) {
    if (!is_crop_number(crop_number))
        return false;
    const int rows = county_row_count(data, state_fips);
    // Scans the state's county rows and stops at the first non-zero yield for the crop; a state
    // with no rows offers nothing.
    for (int row = 0; row < rows; ++row) {
        const county_values values =
            lookup_county_values(data, state_fips, county_fips_at(data, state_fips, row));
        if (values.county_yield[crop_number] != 0.0)
            return true;
    }
    return false;
}

bool crop_offered(int state_fips, const county_values& county, int crop_number) {
    if (!is_crop_number(crop_number))
        return false;
    const rated_state* state = find_rated_state(state_fips);
    if (state == nullptr)
        return false;
    // A crop the state offers anyway needs no county yield. Otherwise the crop must be in the
    // state's offered list and have a non-zero county yield.
    if (state->offered_anyway[crop_number])
        return true;
    return state->offered_crops[crop_number] && county.county_yield[crop_number] != 0.0;
}

bool crop_rated(const policy_inputs& inputs, const county_values& county, int crop_number) {
    return crop_offered(inputs.state_fips, county, crop_number) && inputs.crop_selected[crop_number];
}

bool crop_in_whole_farm(const policy_inputs& inputs, const county_values& county, int crop_number) {
    return crop_number != crop_winter_wheat && crop_rated(inputs, county, crop_number);
}

std::vector<int> offered_coverage_levels(const reference_data& data, int state_fips, int county_fips,
                                         int crop_number) {
    const bool high =
        crop_offered(state_fips, lookup_county_values(data, state_fips, county_fips), crop_number) &&
        high_coverage_offered(data, state_fips, county_fips, crop_number);
    // Takes the first 5 or the first 3 entries of the level table: 65 through 85 with high
    // coverage, 65 through 75 without.
    const auto end = coverage_levels.begin() + (high ? 5 : 3);
    return {coverage_levels.begin(), end};
}

std::string unoffered_coverage_text(const reference_data& data, const policy_inputs& inputs,
                                    int crop_number) {
    const int percent = inputs.coverage_level[crop_number];
    // A level of 0 or below, or above 100, gives no text.
    if (percent < 1 || percent > 100)
        return {};
    const std::vector<int> offered =
        offered_coverage_levels(data, inputs.state_fips, inputs.county_fips, crop_number);
    // A level of 80 in a county without high coverage for the crop is not among 65, 70 and 75, so
    // the text is given.
    if (std::ranges::find(offered, percent) != offered.end())
        return {};
    return c_format("the county does not offer %d%% coverage for %s", percent,
                    crop_display_name(crop_number));
}

crop_questions ask_crop_questions(const policy_inputs& inputs, const county_values& county) {
    crop_questions answers;
    for (const int crop : all_crops()) {
        answers.offered[crop] = crop_offered(inputs.state_fips, county, crop);
        answers.rated[crop] = answers.offered[crop] && inputs.crop_selected[crop];
        // Applies the same rules as crop_rated and crop_in_whole_farm, but reuses the offered
        // answer so each crop is looked up once.
        answers.in_whole_farm[crop] = crop != crop_winter_wheat && answers.rated[crop];
    }
    return answers;
}

int crops_in_whole_farm_unit(const crop_questions& questions) {
    int count = 0;
    for (const int crop : all_crops())
        count += questions.in_whole_farm[crop] ? 1 : 0;
    return count;
}
