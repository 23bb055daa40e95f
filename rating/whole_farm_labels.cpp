#include "rating/whole_farm_labels.h"
#include "county/crops.h"

#include "county/state_table.h"
#include "model/farm_policy.h"

namespace {
constexpr int minnesota = 27;
constexpr int south_dakota = 46;
} // namespace

std::string pattern_label(int pattern, bool harvest_flag) {
    const char set_letter = harvest_flag ? 'C' : 'R';
    std::string label;
    for (int bit = 32; bit >= 1; bit /= 2)
        label += (pattern & bit) ? set_letter : '0';
    return label;
}

std::string whole_farm_column_label(const farm_policy& policy, bool sd_east, bool mn_north) {
    std::string crops = "000000";
    const char set_letter = policy.harvest_guarantee_whole_farm ? 'C' : 'R';
    for (const int c : whole_farm_crops())
        if (policy.crop_selected[c])
            crops[crop_slot(c)] = set_letter;

    if (policy.state_fips == minnesota)
        return (mn_north ? "MN-N" : "MN-S") + crops;
    if (policy.state_fips == south_dakota)
        return (sd_east ? "SD-E" : "SD-W") + crops;
    return std::string(state_abbreviation(policy.state_fips)) + crops;
}
