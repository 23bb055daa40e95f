#include "rating/column_layout.h"

#include "county/crops.h"
#include "county/state_table.h"
#include "model/farm_policy.h"
#include "rating/whole_farm_combination.h"

#include <algorithm>
#include <map>

namespace {

constexpr int minnesota = 27;
constexpr int south_dakota = 46;

struct region_flags {
    bool sd_east;
    bool mn_north;
};

// The regions whose columns a state's tables hold; one neutral entry elsewhere.
std::vector<region_flags> regions_of(int state_fips) {
    if (state_fips == minnesota)
        return {{false, true}, {false, false}};
    if (state_fips == south_dakota)
        return {{true, false}, {false, false}};
    return {{false, false}};
}

std::string region_name(int state_fips, region_flags flags) {
    if (state_fips == minnesota)
        return flags.mn_north ? "MN-N" : "MN-S";
    if (state_fips == south_dakota)
        return flags.sd_east ? "SD-E" : "SD-W";
    return {};
}

// Every code of two or more whole-farm crops, and the single crops too: the
// column rules decide which of them have a column.
std::vector<int> combination_codes() {
    std::vector<int> codes;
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
    std::string text(whole_farm_crop_count, '0');
    for (const int c : whole_farm_crops())
        if (code_has_crop(code, c))
            text[crop_slot(c)] = harvest_option ? 'C' : 'R';
    return text;
}

} // namespace

std::vector<single_crop_column_info> single_crop_layout(int state_fips) {
    if (!find_rated_state(state_fips))
        return {};
    farm_policy rules;
    rules.state_fips = state_fips;
    std::map<int, single_crop_column_info> columns;
    for (const region_flags region : regions_of(state_fips))
        for (const int crop : all_crops())
            for (const bool option : {false, true}) {
                const int column = rules.b_value_column(crop, region.sd_east, region.mn_north, option);
                if (column >= 0)
                    columns.emplace(column, single_crop_column_info{column, region_name(state_fips, region),
                                                                    crop, option});
            }
    std::vector<single_crop_column_info> layout;
    for (auto& [column, info] : columns)
        layout.push_back(std::move(info));
    return layout;
}

std::vector<whole_farm_column_info> whole_farm_layout(int state_fips) {
    if (!find_rated_state(state_fips))
        return {};
    farm_policy rules;
    rules.state_fips = state_fips;
    std::map<int, whole_farm_column_info> columns;
    for (const region_flags region : regions_of(state_fips)) {
        const std::string region_text = region_name(state_fips, region);
        const std::string prefix =
            region_text.empty() ? std::string(state_abbreviation(state_fips)) : region_text;
        for (const int code : combination_codes())
            for (const bool option : {false, true}) {
                rules.harvest_guarantee_whole_farm = option;
                const int column = rules.whole_farm_column(code, region.sd_east, region.mn_north);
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
