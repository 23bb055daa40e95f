/*
 * Judges a scenario file before it loads (is it one at all) and after (which stored values deserve
 * a warning). The after-load check uses a table built once by running load_scenario against
 * name_recorder, a store that writes nothing and notes every Settings name read and how. The table
 * also tags each unit's names with their crop and unit. scenario_warnings looks each stored value
 * up in that table and skips units beyond the loaded count. It then flags text the loader reads
 * only in part or not at all, and adds state, county, crop-offer and coverage checks against the
 * loaded policy, then APH yield warnings.
 */
#include "model/scenario_check.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/aph_yield_check.h"
#include "model/county_questions.h"
#include "model/farm_policy.h"
#include "model/profile_store.h"
#include "model/scenario.h"
#include "model/settings.h"
#include "model/settings_keys.h"
#include "text/c_format.h"
#include "text/file_check.h"
#include "text/number_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// Strips spaces, tabs and carriage returns from both ends. An all-blank line returns an empty view
// before `last` is computed, so `last` is never npos in the substr.
std::string_view trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Tests line by line. A last line with no newline is still tested, because find gives npos and
// substr then takes the rest; the view is then emptied to end the loop.
bool has_settings_line(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (trimmed(text.substr(0, end)) == "[Settings]")
            return true;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return false;
}

// How the loader reads a value's text.
enum class value_reading {
    whole_number,         // the whole text must be one; other text keeps the default
    leading_whole_number, // the whole number it starts with (a percent)
    leading_decimal,      // the decimal number it starts with
};

// What the table knows of one name: crop and unit stay 0 for a name that belongs to no unit.
struct scenario_name {
    value_reading reading = value_reading::leading_decimal;
    int default_value = 0; // of a whole number
    int crop = 0;          // of a unit's value: the crop and unit it belongs to
    int unit = 0;
};

// Records every name a load reads and how; a unit count reads as the most a
// crop holds, so every unit's names are read too.
class name_recorder final : public profile_store {
public:
    std::map<std::string, scenario_name> names;

    // Only the [Settings] names: the other groups have their own checks.
    int read_integer(const std::string& section, const std::string& name, int default_value) override {
        if (section != settings_section)
            return default_value;
        // The default is kept for the warning text, which reports it as the value a bad whole
        // number falls back to.
        names[name] = {value_reading::whole_number, default_value};
        // Answering a "Units " read with the maximum makes load_settings go on to read every
        // unit's names for that crop.
        return name.rfind("Units ", 0) == 0 ? farm_policy::max_units_per_crop : default_value;
    }
    void write_integer(const std::string&, const std::string&, int) override {}
    std::string read_string(const std::string& section, const std::string& name,
                            const std::string& value) override {
        if (section != settings_section)
            return value;
        // A name first seen here gets the default entry, read as a leading decimal; a name an
        // integer read already recorded keeps its reading.
        names.try_emplace(name);
        return value;
    }
    void write_string(const std::string&, const std::string&, const std::string&) override {}
};

// The crop of a "Coverage <n>" name, 0 for another name.
int crop_of_coverage_name(const std::string& name) {
    for (const int crop : all_crops())
        if (name == crop_keys(crop).coverage)
            return crop;
    return 0;
}

bool is_percent_name(const std::string& name) {
    return crop_of_coverage_name(name) != 0 || name.rfind("Enterprise Coverage ", 0) == 0 ||
           name == "Whole Farm Coverage";
}

const std::map<std::string, scenario_name>& scenario_names() {
    // Built once, on the first call, and shared by every later call.
    static const std::map<std::string, scenario_name> names = [] {
        name_recorder recorder;
        // The names do not depend on the tables; with none, a run on another
        // data directory does not build the built-in ones for this.
        const reference_data no_tables;
        farm_policy scratch(no_tables);
        load_scenario(scratch, recorder);
        // Text-read names default to decimals, but coverage levels are whole percents, so they
        // switch to a leading whole number unless an integer read already marked them whole.
        for (auto& [name, how] : recorder.names)
            if (how.reading != value_reading::whole_number && is_percent_name(name))
                how.reading = value_reading::leading_whole_number;
        for (const int crop : all_crops())
            for (int unit = 1; unit <= farm_policy::max_units_per_crop; ++unit) {
                // Each crop and unit is replayed on a fresh recorder only to learn which names it
                // reads; those names in the main table are then tagged with the crop and unit.
                name_recorder unit_names;
                insurance_unit().load_unit_settings(unit_names, crop, unit);
                for (const auto& [name, how] : unit_names.names) {
                    recorder.names[name].crop = crop;
                    recorder.names[name].unit = unit;
                }
            }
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
        if (name == crop_keys(crop).units)
            return crop;
    return 0;
}

// Text after a number that the reader leaves unread, blanks aside.
bool unread_rest(std::string_view text, std::size_t end) {
    return !trimmed(text.substr(end)).empty();
}

// What a value that is not read whole is read as, and why; empty when its
// text is read as written. Leading-digit readings are kept as they are: only
// the warning is new.
std::optional<std::string> reading_warning(const stored_value& value, const scenario_name& how) {
    // Every reading is judged on the trimmed text, so surrounding blanks alone never draw a
    // warning.
    const std::string_view text = trimmed(value.text);
    const auto read_as = [&](const std::string& figure, const std::string& why) {
        if (text.empty())
            return c_format("%s is empty and is read as %s", value.name, figure);
        return c_format("%s is read as %s: %s", given(value), figure, why);
    };
    switch (how.reading) {
    // Example: "12a" with default 0 fails parse_whole_int32, giving the line "… is read as 0: it
    // is not a whole number, so the default is kept".
    case value_reading::whole_number:
        if (parse_whole_int32(text))
            return std::nullopt;
        return read_as(std::to_string(how.default_value), "it is not a whole number, so the default is kept");
    case value_reading::leading_whole_number: {
        // Example: for "85%" the whole number ends at 2, so the figure 85 is reported with the
        // reason that the text after it is not read.
        const std::size_t end = int_prefix_end(text);
        const std::string figure = std::to_string(parse_int_prefix(text));
        if (end == 0)
            return read_as(figure, "it is not a number");
        if (unread_rest(text, end))
            return read_as(figure, "the text after the whole number is not read (levels are whole percents)");
        // Reached only when the text is a whole number to its end that parse_whole_int32 still
        // refuses.
        if (!parse_whole_int32(text))
            return read_as(figure, "it is out of range");
        return std::nullopt;
    }
    case value_reading::leading_decimal: {
        const std::size_t end = decimal_prefix_end(text);
        // The figure comes from the same finite-prefix parse read_settings_double applies, so the
        // warning names the value the loader keeps.
        const std::string figure = format_exact(parse_finite_decimal_prefix(text));
        if (end == 0)
            return read_as(figure, "it is not a number");
        // A prefix whose plain parse is not finite is reported with the figure the finite parse
        // gave instead.
        if (!std::isfinite(parse_decimal_prefix(text)))
            return read_as(figure, "it is not a finite number");
        if (unread_rest(text, end))
            return read_as(figure,
                           text[end] == ','
                               ? "the text from the comma on is not read (decimals are written with a "
                                 "point, without thousands separators)"
                               : "the text after the number is not read");
        return std::nullopt;
    }
    }
    // Reached only by a reading outside the enum's three values.
    return std::nullopt;
}

// A unit count outside 0..7 is cut to that range as it loads.
std::optional<std::string> unit_count_warning(const stored_value& value) {
    // Text that is not a whole number draws no warning here, and a count inside the range draws
    // none either. Example: 9 gives "read as 7", the same result as the clamp in load_settings.
    const std::optional<int> count = parse_whole_int32(value.text);
    if (!count || (*count >= 0 && *count <= farm_policy::max_units_per_crop))
        return std::nullopt;
    if (*count < 0)
        return given(value) + " is read as 0: a unit count cannot be negative";
    return c_format("%s is read as %d: a crop holds at most %d units", given(value),
                    farm_policy::max_units_per_crop, farm_policy::max_units_per_crop);
}

void check_county(const farm_policy& policy, const stored_value& value, std::vector<std::string>& out) {
    // Without a rated state nothing more is checked here; scenario_warnings reports that case on
    // the State FIPS line.
    const rated_state* state = find_rated_state(policy.inputs.state_fips);
    if (!state)
        return; // told with the state
    if (find_county_row(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips) >= 0)
        return;
    const int code = policy.inputs.county_fips;
    const bool prefixed = state->code_form == county_code_form::with_state_prefix;
    // Prefixed example: for state 19, codes 19001 to 19999 are in form and 19000 is not; otherwise
    // a code from 1 to 999 is in form.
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
    // read_regular_file caps the read at max_scenario_file_bytes, so a huge file is refused
    // without being read whole.
    const file_read_result file = read_regular_file(path, max_scenario_file_bytes);
    if (!file.text)
        return "cannot read " + path + ": " + file.problem;
    std::string_view text = *file.text;
    // The byte-order mark is dropped before the tests, so a file saved with one still passes.
    if (text.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark)
        text.remove_prefix(utf8_byte_order_mark.size());
    // Any NUL byte marks the file as binary.
    if (text.find('\0') != std::string_view::npos)
        return path + " is not a scenario file: it holds binary data";
    if (!has_settings_line(text))
        return path + " is not a scenario file: it has no [Settings] line";
    return std::nullopt;
}

std::vector<std::string> scenario_warnings(const farm_policy& policy,
                                           const std::vector<stored_value>& values) {
    std::vector<std::string> out;
    const std::map<std::string, scenario_name>& known = scenario_names();
    for (const stored_value& value : values) {
        const auto name = known.find(value.name);
        if (name == known.end()) {
            out.push_back(given(value) + " is not a scenario value and is ignored");
            continue;
        }
        const scenario_name& how = name->second;
        // A unit beyond the loaded count was never read, so its text is not judged.
        if (how.unit != 0 && how.unit > policy.inputs.units(how.crop).count())
            continue; // a unit the count leaves out is not read
        if (const std::optional<std::string> warning = reading_warning(value, how))
            out.push_back(*warning);
        if (value.name == "State FIPS") {
            // State and county are judged by the loaded policy values, not by the raw text.
            if (!find_rated_state(policy.inputs.state_fips))
                out.push_back(given(value) + (state_name(policy.inputs.state_fips).empty()
                                                  ? " is not a state code"
                                                  : " is not a state the calculator rates"));
        } else if (value.name == "County FIPS") {
            check_county(policy, value, out);
        } else if (const int crop = crop_of_units_name(value.name)) {
            if (const std::optional<std::string> warning = unit_count_warning(value))
                out.push_back(*warning);
            // The offer test needs units for the crop, a rated state and a county row.
            // Short-circuiting means lookup_county_values runs only after the row is found.
            if (!policy.inputs.units(crop).empty() && find_rated_state(policy.inputs.state_fips) &&
                find_county_row(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips) >= 0 &&
                !crop_offered(
                    policy.inputs.state_fips,
                    lookup_county_values(*policy.data, policy.inputs.state_fips, policy.inputs.county_fips),
                    crop))
                out.push_back(
                    c_format("%s: the county does not offer %s", given(value), crop_display_name(crop)));
        } else if (const int covered = crop_of_coverage_name(value.name)) {
            if (const std::string unoffered = unoffered_coverage_text(*policy.data, policy.inputs, covered);
                !unoffered.empty())
                out.push_back(given(value) + ": " + unoffered);
        }
    }
    // APH yield warnings come after every per-value line, crop by crop, whatever values the file
    // held.
    for (const int crop : all_crops())
        for (std::string& warning : aph_yield_warnings(policy.inputs, crop))
            out.push_back(std::move(warning));
    return out;
}
