// One reference file (ZAVO_FUZZ_TABLE: 0 counties, 1 single-crop, 2
// whole-farm) parsed into the other two as supplied. A fault list stays
// within a screenful, a loaded table holds only finite values, and a data set
// that loads rates to finite or empty figures.
#include "county/crops.h"
#include "county/reference_parser.h"
#include "county/state_table.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/rated_figures_check.h"
#include "model/farm_policy.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string supplied(std::string_view name) {
    std::ifstream in(std::string(ZAVO_DATA_DIR) + "/" + std::string(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void check_values(const reference_data& data) {
    for (std::size_t slot = 0; slot < rated_state_count; ++slot) {
        for (const county_record& county : data.counties[slot])
            for (float yield : county.county_yield)
                FUZZ_CHECK(std::isfinite(yield) && yield >= 0.0f, "yield %g", static_cast<double>(yield));
        for (const coefficient_table* table : {&data.single_crop[slot], &data.whole_farm[slot]})
            for (float value : table->values)
                FUZZ_CHECK(std::isfinite(value), "B value %g", static_cast<double>(value));
    }
}

// A policy with a unit of every crop in the first county of each state given,
// pages only: all sixteen states and the listings would slow the run to a crawl.
void rate_sample_states(const reference_data& data, const std::vector<int>& states) {
    farm_policy policy(data);
    for (const int state_fips : states) {
        const rated_state& state = *find_rated_state(state_fips);
        const auto& counties = data.counties[static_cast<std::size_t>(state_slot(state.state_fips))];
        if (counties.empty())
            continue;
        policy.reset_defaults();
        policy.inputs.state_fips = state.state_fips;
        policy.inputs.county_fips = counties.front().county_fips;
        for (const int crop : all_crops()) {
            insurance_unit& unit = policy.inputs.units(crop).add();
            unit.aph_rate = 0.05;
            unit.acres = 100.0;
            unit.aph_yield = 120.0;
            unit.share = 1.0;
        }
        policy.refresh_county_values();
        check_every_rated_figure(policy, output_depth::pages);
    }
}

// The supplied data set, parsed once, not on every input. For the counties
// file it stands in for the states an input leaves out.
const reference_data& other_tables() {
    static const reference_data data = [] {
        reference_data parsed;
        std::vector<std::string> errors;
        parse_counties(supplied(counties_file_name), counties_file_name, parsed, errors);
        if (ZAVO_FUZZ_TABLE != 1)
            parse_single_crop_b_values(supplied(single_crop_file_name), single_crop_file_name, parsed,
                                       errors);
        if (ZAVO_FUZZ_TABLE != 2)
            parse_whole_farm_b_values(supplied(whole_farm_file_name), whole_farm_file_name, parsed, errors);
        FUZZ_CHECK(errors.empty(), "the supplied tables do not load");
        return parsed;
    }();
    return data;
}

// The fuzzed file's part of `parsed` put into the supplied data set.
reference_data with_other_tables(reference_data&& parsed) {
    reference_data data = other_tables();
    switch (ZAVO_FUZZ_TABLE) {
    case 0:
        for (std::size_t slot = 0; slot < rated_state_count; ++slot)
            if (!parsed.counties[slot].empty())
                data.counties[slot] = std::move(parsed.counties[slot]);
        data.county_rows = {};
        break;
    case 1:
        data.single_crop = std::move(parsed.single_crop);
        break;
    default:
        data.whole_farm = std::move(parsed.whole_farm);
        break;
    }
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    // Parsed on its own: the rest of the data set is copied in only for a
    // file that loads, which most fuzzed inputs do not.
    reference_data data;
    std::vector<std::string> errors;
    switch (ZAVO_FUZZ_TABLE) {
    case 0:
        parse_counties(input, counties_file_name, data, errors);
        break;
    case 1:
        parse_single_crop_b_values(input, single_crop_file_name, data, errors);
        break;
    default:
        parse_whole_farm_b_values(input, whole_farm_file_name, data, errors);
        break;
    }
    FUZZ_CHECK(errors.size() <= static_cast<std::size_t>(max_faults_per_file) + 1, "%zu faults",
               errors.size());
    // A counties input of a few states lacks the others: the supplied file
    // holds them, so a state it leaves out is no fault here, and the states
    // it gives are rated.
    std::vector<int> states{17, 38};
    if (ZAVO_FUZZ_TABLE == 0) {
        std::erase_if(errors, [](const std::string& error) {
            return error.find(": 0 counties, the state table has ") != std::string::npos;
        });
        states.clear();
        for (const rated_state& state : rated_states())
            if (states.size() < 2 &&
                !data.counties[static_cast<std::size_t>(state_slot(state.state_fips))].empty())
                states.push_back(state.state_fips);
    }
    if (errors.empty()) {
        check_values(data);
        rate_sample_states(with_other_tables(std::move(data)), states);
    }
    return 0;
}
