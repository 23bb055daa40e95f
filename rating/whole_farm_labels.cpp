/*
 * Forms six-character crop labels, one character per whole-farm crop with Corn first, for crop
 * patterns and for whole-farm table columns.
 */
#include "rating/whole_farm_labels.h"

#include "county/crops.h"
#include "model/policy_inputs.h"

std::string pattern_label(int pattern, bool harvest_flag) {
    const char set_letter = harvest_flag ? 'C' : 'R';
    std::string label;
    // The bit goes 32, 16, 8, 4, 2, 1, giving six characters. Example: pattern 33 with the flag
    // set reads "C0000C".
    for (int bit = 32; bit >= 1; bit /= 2)
        label += (pattern & bit) ? set_letter : '0';
    return label;
}

std::string whole_farm_column_label(const policy_inputs& inputs, region area) {
    std::string crops = "000000";
    const char set_letter = inputs.harvest_guarantee_whole_farm ? 'C' : 'R';
    for (const int c : whole_farm_crops())
        if (inputs.crop_selected[c])
            crops[crop_slot(c)] = set_letter;

    const rated_state* state = find_rated_state(inputs.state_fips);
    // The region label is used only for a known state with more than one region. Any other state,
    // including one not found, gets its state abbreviation.
    if (state != nullptr && region_count(*state) > 1)
        return std::string(region_of(*state, area).label) + crops;
    return std::string(state_abbreviation(inputs.state_fips)) + crops;
}
