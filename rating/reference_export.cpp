#include "rating/reference_export.h"

#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "rating/column_layout.h"
#include "text/c_format.h"

#include <charconv>

namespace {

// Shortest text that reads back to the same float, with a point whatever the locale.
std::string float_text(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string single_crop_comment(const rated_state& state) {
    std::string text =
        c_format("# %s (%d): %d columns:", state.name, state.state_fips, state.single_crop_columns);
    for (const single_crop_column_info& info : single_crop_layout(state.state_fips)) {
        c_append(text, " %d", info.column);
        if (!info.region.empty())
            text += " " + info.region;
        c_append(text, " %s %s;", crop_display_name(info.crop_number), option_letter(info.harvest_option));
    }
    text.back() = '\n';
    return text;
}

std::string whole_farm_comment(const rated_state& state) {
    std::string readers;
    for (const rated_state& other : rated_states())
        if (other.whole_farm_table_fips == state.state_fips && other.state_fips != state.state_fips)
            readers += c_format(" (also read by %s)", other.name);
    std::string text =
        c_format("# %s (%d)%s: %d columns:", state.name, state.state_fips, readers, state.whole_farm_columns);
    for (const whole_farm_column_info& info : whole_farm_layout(state.state_fips))
        c_append(text, " %d %s", info.column, info.label);
    return text + "\n";
}

void append_table(std::string& text, int state_fips, const coefficient_table& table) {
    for (int row = 0; row < table.rows; ++row) {
        c_append(text, "%d\t%d", state_fips, row);
        for (int column = 0; column < table.columns; ++column)
            text += "\t" + float_text(static_cast<float>(table.at(row, column)));
        text += "\n";
    }
}

std::string counties_text(const reference_data& data) {
    std::string text =
        "# County tables of the sixteen rated states, in the state table's order; see data/README.md.\n"
        "# Yields in crop order; region: Minnesota 1 = southern, South Dakota 1 = eastern; hc_*: 1 = 80% and "
        "85% "
        "offered.\n"
        "# "
        "state\tcounty\tname\tcorn\tsoybeans\tspring_wheat\tcanola\tsunflower\tbarley\twinter_wheat\tregion\t"
        "hc_corn\thc_soybeans\thc_spring_wheat\thc_canola\thc_sunflower\thc_barley\thc_winter_wheat\n";
    for (const rated_state& state : rated_states())
        for (const county_record& county :
             data.counties[static_cast<std::size_t>(state_slot(state.state_fips))]) {
            c_append(text, "%d\t%d\t%s", state.state_fips, county.county_fips, county.name);
            for (const float yield : county.county_yield)
                text += "\t" + float_text(yield);
            c_append(text, "\t%d", county.region_flag);
            for (const std::uint8_t flag : county.high_coverage)
                c_append(text, "\t%d", flag);
            text += "\n";
        }
    return text;
}

std::string single_crop_text(const reference_data& data) {
    std::string text =
        "# Single-crop B values: state, X index 0..14, then the state's columns in column order.\n"
        "# R: without the Harvest Guarantee Option, C: with it; MN-N/MN-S northern/southern "
        "Minnesota, SD-E/SD-W eastern/western South Dakota.\n"
        "# A state without lines has no table: its premiums are not rated.\n";
    for (const rated_state& state : rated_states()) {
        text += single_crop_comment(state);
        if (const coefficient_table* table = data.single_crop_table(state.state_fips))
            append_table(text, state.state_fips, *table);
    }
    return text;
}

std::string whole_farm_text(const reference_data& data) {
    std::string text =
        "# Whole-farm B values: state owning the table, X index 0..329, then the table's columns in "
        "column order.\n"
        "# Labels as the B Value Dump names the columns: region or state, then one letter per crop "
        "Corn..Barley (R, C: in the unit without or with the option; 0: not in it).\n"
        "# A table without lines is absent: its whole-farm premiums are not rated.\n";
    for (const rated_state& state : rated_states()) {
        if (state.whole_farm_table_fips != state.state_fips)
            continue;
        text += whole_farm_comment(state);
        if (const coefficient_table* table = data.whole_farm_table(state.state_fips))
            append_table(text, state.state_fips, *table);
    }
    return text;
}

} // namespace

reference_texts reference_export_texts(const reference_data& data) {
    return {counties_text(data), single_crop_text(data), whole_farm_text(data)};
}
