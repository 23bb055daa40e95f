#include "cli/data_check.h"

#include "county/crops.h"
#include "county/reference_summary.h"
#include "county/state_table.h"
#include "rating/column_layout.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>
#include <cctype>

namespace {

std::string table_text(int columns) {
    return columns > 0 ? c_format("%d columns", columns) : std::string("absent");
}

bool same_text(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string data_check_text(const reference_data& data, const std::string& source) {
    std::string text = "reference data: " + source + "\n";
    text += "state\tcounties\twith yields\tsingle-crop B values\twhole-farm B values\n";
    int counties = 0;
    int with_yields = 0;
    int single_crop_tables = 0;
    int whole_farm_states = 0;
    for (const state_data_summary& state : summarise_reference_data(data)) {
        c_append(text, "%s\t%d\t%d\t%s\t%s\n", state.state_name, state.counties, state.counties_with_yields,
                 table_text(state.single_crop_columns), table_text(state.whole_farm_columns));
        counties += state.counties;
        with_yields += state.counties_with_yields;
        single_crop_tables += state.single_crop_columns > 0 ? 1 : 0;
        whole_farm_states += state.whole_farm_columns > 0 ? 1 : 0;
    }
    c_append(text, "total\t%d\t%d\t%d of 16 states\t%d of 16 states\n", counties, with_yields,
             single_crop_tables, whole_farm_states);
    text += "Premiums that need an absent table are not rated: the pages, crop and whole-farm leave them "
            "empty.\n";
    return text;
}

std::string state_layout_text(const reference_data& data, int state_fips) {
    const rated_state* state = find_rated_state(state_fips);
    if (!state)
        return {};
    std::string text;
    for (const state_data_summary& summary : summarise_reference_data(data))
        if (summary.state_fips == state_fips)
            c_append(
                text,
                "%s (%d): %d counties, %d with yields; single-crop B values %s; whole-farm B values %s\n",
                summary.state_name, state_fips, summary.counties, summary.counties_with_yields,
                table_text(summary.single_crop_columns), table_text(summary.whole_farm_columns));

    c_append(text,
             "\nsingle-crop B values: %d columns; file lines \"%d\tX\" for X index 0 to 14 (listings number "
             "them 1 to 15)\n",
             state->single_crop_columns, state_fips);
    text += "column\tregion\tcrop\toption\n";
    for (const single_crop_column_info& info : single_crop_layout(state_fips))
        c_append(text, "%d\t%s\t%s\t%s\n", info.column, info.region.empty() ? "-" : info.region,
                 crop_display_name(info.crop_number), option_letter(info.harvest_option));

    const int owner = state->whole_farm_table_fips;
    c_append(text, "\nwhole-farm B values: %d columns; file lines \"%d\tX\" for X index 0 to 329",
             state->whole_farm_columns, owner);
    if (owner != state_fips)
        c_append(text, " (the table of %s)", state_name(owner));
    text += "; the B Value Dump numbers the columns from 1\n";
    text += "column\tdump column\tlabel\tregion\tcrops\toption\n";
    for (const whole_farm_column_info& info : whole_farm_layout(state_fips))
        c_append(text, "%d\t%d\t%s\t%s\t%s\t%s\n", info.column, info.column + 1, info.label,
                 info.region.empty() ? "-" : info.region, combination_crops(info.combination_code),
                 option_letter(info.harvest_option));
    text +=
        "option: R without the Harvest Guarantee Option, C with it. Columns, X indexes and \"Column Index\" "
        "count from 0.\n";
    return text;
}

int rated_state_named(const std::string& text) {
    if (const std::optional<int> code = parse_whole_int32(text))
        return find_rated_state(*code) ? *code : 0;
    for (const rated_state& state : rated_states())
        if (same_text(text, state.name) || same_text(text, state_abbreviation(state.state_fips)))
            return state.state_fips;
    return 0;
}
