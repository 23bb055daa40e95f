#include "model/scenario_check.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/state_table.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "model/profile_store.h"
#include "model/scenario.h"
#include "text/c_format.h"
#include "text/file_check.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

bool has_settings_line(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (trimmed(text.substr(0, end)) == "[Settings]")
            return true;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return false;
}

// Records every name a load reads; a unit count reads as the most a crop
// holds, so every unit's names are read too.
class name_recorder final : public profile_store {
public:
    std::set<std::string> names;

    int read_integer(const std::string&, const std::string& name, int default_value) override {
        names.insert(name);
        return name.rfind("Units ", 0) == 0 ? farm_policy::max_units_per_crop : default_value;
    }
    void write_integer(const std::string&, const std::string&, int) override {}
    std::string read_string(const std::string&, const std::string& name, const std::string& value) override {
        names.insert(name);
        return value;
    }
    void write_string(const std::string&, const std::string&, const std::string&) override {}
};

const std::set<std::string>& scenario_names() {
    static const std::set<std::string> names = [] {
        name_recorder recorder;
        farm_policy scratch;
        load_scenario(scratch, recorder);
        return recorder.names;
    }();
    return names;
}

std::string given(const stored_value& value) {
    return value.name + " = " + value.text;
}

// The crop a "Units <crop>" name belongs to, 0 for another name.
int crop_of_units_name(const std::string& name) {
    for (const int crop : all_crops())
        if (name == c_format("Units %s", crop_display_name(crop)))
            return crop;
    return 0;
}

// The crop of a "Coverage <n>" name, 0 for another name.
int crop_of_coverage_name(const std::string& name) {
    for (const int crop : all_crops())
        if (name == c_format("Coverage %d", crop))
            return crop;
    return 0;
}

void check_county(const farm_policy& policy, const stored_value& value, std::vector<std::string>& out) {
    const rated_state* state = find_rated_state(policy.inputs.state_fips);
    if (!state)
        return; // told with the state
    if (find_county_row(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips) >= 0)
        return;
    const int code = policy.inputs.county_fips;
    const bool prefixed = state->code_form == county_code_form::with_state_prefix;
    const bool in_form = prefixed ? code > state->state_fips * 1000 && code <= state->state_fips * 1000 + 999
                                  : code >= 1 && code <= 999;
    if (!in_form)
        out.push_back(c_format("%s is not a county code of %s, whose codes are written %s", given(value),
                               state->name, prefixed ? "SSxxx" : "xxx (without the state)"));
    else
        out.push_back(
            c_format("%s is not a county of %s in the reference tables", given(value), state->name));
}

} // namespace

std::optional<std::string> scenario_file_problem(const std::string& path) {
    const file_read_result file = read_regular_file(path, max_scenario_file_bytes);
    if (!file.text)
        return "cannot read " + path + ": " + file.problem;
    std::string_view text = *file.text;
    if (text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark)
        text.remove_prefix(utf8_byte_order_mark.size());
    if (text.find('\0') != std::string_view::npos)
        return path + " is not a scenario file: it holds binary data";
    if (!has_settings_line(text))
        return path + " is not a scenario file: it has no [Settings] line";
    return std::nullopt;
}

std::vector<std::string> scenario_warnings(const farm_policy& policy,
                                           const std::vector<stored_value>& values) {
    std::vector<std::string> out;
    const std::set<std::string>& known = scenario_names();
    for (const stored_value& value : values) {
        if (!known.contains(value.name)) {
            out.push_back(given(value) + " is not a scenario value and is ignored");
            continue;
        }
        if (value.name == "State FIPS") {
            if (!find_rated_state(policy.inputs.state_fips))
                out.push_back(given(value) + (state_name(policy.inputs.state_fips).empty()
                                                  ? " is not a state code"
                                                  : " is not a state the calculator rates"));
        } else if (value.name == "County FIPS") {
            check_county(policy, value, out);
        } else if (const int crop = crop_of_units_name(value.name)) {
            if (!policy.inputs.units(crop).empty() && find_rated_state(policy.inputs.state_fips) &&
                find_county_row(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips) >= 0 &&
                !crop_offered(
                    policy.inputs.state_fips,
                    lookup_county_values(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips),
                    crop))
                out.push_back(
                    c_format("%s: the county does not offer %s", given(value), crop_display_name(crop)));
        } else if (const int covered = crop_of_coverage_name(value.name)) {
            const int percent = policy.inputs.coverage_level[covered];
            const std::vector<int> offered = offered_coverage_levels(*policy.data, policy.inputs.state_fips,
                                                                     policy.inputs.county_fips, covered);
            if (percent >= 1 && percent <= 100 && std::ranges::find(offered, percent) == offered.end())
                out.push_back(c_format("%s: the county does not offer %d%% coverage for %s", given(value),
                                       percent, crop_display_name(covered)));
        }
    }
    return out;
}
