/*
 * Lists what each column of a state's B-value tables stands for by asking the column rules about
 * every region, crop or combination code, and Harvest Guarantee Option choice, and keeping each
 * column number they return that is not negative. Each layout is gathered in a std::map keyed by
 * column, so it comes out in column order, and when two choices land on one column, emplace keeps
 * the first one found. An unknown state gives an empty layout. combination_crops turns a
 * combination code back into crop names.
 */
#include "rating/column_layout.h"

#include "county/crops.h"
#include "county/state_table.h"
#include "rating/columns.h"
#include "rating/whole_farm_combination.h"

#include <algorithm>
#include <map>

namespace {

// The regions whose columns a state's tables hold, in block order.
std::vector<rating_region> regions_of(const rated_state& state) {
    // Takes the first region_count(state) entries of the state's region array, in the order they
    // are stored.
    std::vector<rating_region> regions;
    for (int k = 0; k < region_count(state); ++k)
        regions.push_back(state.regions[static_cast<std::size_t>(k)]);
    return regions;
}

// Every code of two or more whole-farm crops, and the single crops too: the
// column rules decide which of them have a column.
std::vector<int> combination_codes() {
    std::vector<int> codes;
    // Pattern 0 ticks no crop, so the loop starts at 1. Each code adds one decimal digit per
    // ticked crop; for example, Corn and Soybeans give 110000.
    for (int pattern = 1; pattern < combination_pattern_count; ++pattern) {
        int code = 0;
        for (const int c : whole_farm_crops())
            if (pattern_has_crop(pattern, c))
                code += combination_code_digit(c);
        codes.push_back(code);
    }
    return codes;
}

std::string pattern_text(int code, bool harvest_option) {
    // Crops outside the code keep '0'. A crop in the code gets 'C' with the option or 'R' without
    // it, in its crop_slot, so code 110000 without the option becomes "RR0000".
    std::string text(whole_farm_crop_count, '0');
    for (const int c : whole_farm_crops())
        if (code_has_crop(code, c))
            text[crop_slot(c)] = harvest_option ? 'C' : 'R';
    return text;
}

} // namespace

std::vector<single_crop_column_info> single_crop_layout(int state_fips) {
    const rated_state* state = find_rated_state(state_fips);
    if (state == nullptr)
        return {};
    // Keyed by column, so the copy loop below emits columns in ascending order.
    std::map<int, single_crop_column_info> columns;
    for (const rating_region& region : regions_of(*state))
        for (const int crop : all_crops())
            for (const bool option : {false, true}) {
                const int column = b_value_column(state_fips, region.id, crop, option);
                // A negative result means the state has no column for this crop and option, so
                // nothing is listed.
                if (column >= 0)
                    columns.emplace(column,
                                    single_crop_column_info{column, std::string(region.label), crop, option});
            }
    std::vector<single_crop_column_info> layout;
    for (auto& [column, info] : columns)
        layout.push_back(std::move(info));
    return layout;
}

std::vector<whole_farm_column_info> whole_farm_layout(int state_fips) {
    const rated_state* state = find_rated_state(state_fips);
    if (state == nullptr)
        return {};
    std::map<int, whole_farm_column_info> columns;
    for (const rating_region& region : regions_of(*state)) {
        const std::string region_text(region.label);
        // A state with one region has an empty region label, so its labels start with the state
        // abbreviation instead, as in "ILRR0000".
        const std::string prefix =
            region_text.empty() ? std::string(state_abbreviation(state_fips)) : region_text;
        for (const int code : combination_codes())
            for (const bool option : {false, true}) {
                const int column = whole_farm_column(state_fips, region.id, code, option);
                if (column >= 0)
                    columns.emplace(column,
                                    whole_farm_column_info{column, prefix + pattern_text(code, option),
                                                           region_text, code, option});
            }
    }
    std::vector<whole_farm_column_info> layout;
    for (auto& [column, info] : columns)
        layout.push_back(std::move(info));
    return layout;
}

// Joins the names with ", " in whole_farm_crops order. A code with none of the whole-farm crops
// gives an empty string.
std::string combination_crops(int combination_code) {
    std::string text;
    for (const int c : whole_farm_crops())
        if (code_has_crop(combination_code, c)) {
            if (!text.empty())
                text += ", ";
            text += crop_display_name(c);
        }
    return text;
}
