/*
 * Compares each unit's APH yield with its county yield and writes a warning, naming the unit's
 * setting keys, when the ratio lies beyond the factor either way.
 */
#include "model/aph_yield_check.h"

#include "model/policy_inputs.h"
#include "model/settings_keys.h"
#include "text/number_text.h"

// The warning's words say the factor.
static_assert(aph_yield_warning_factor == 2.0);

std::vector<std::string> aph_yield_warnings(const policy_inputs& inputs, int crop_number) {
    std::vector<std::string> warnings;
    // Units are numbered from 1 in their listed order, and their keys are formed from that number.
    int number = 0;
    for (const insurance_unit& unit : inputs.units(crop_number)) {
        ++number;
        // A zero yield leaves the guarantee or the yield terms at 0, which the page shows as such.
        if (!(unit.aph_yield > 0.0 && unit.county_yield > 0.0))
            continue;
        const double ratio = unit.aph_yield / unit.county_yield;
        const bool above = ratio > aph_yield_warning_factor;
        // With the factor 2, a ratio of 999/116 ≈ 8.6 warns as above and 50/116 ≈ 0.43 warns as
        // below. A ratio of exactly 2 or 0.5 passes, since the tests are strict.
        if (!above && !(ratio < 1.0 / aph_yield_warning_factor))
            continue;
        unit_setting_keys formed;
        const unit_setting_keys& keys = unit_keys(crop_number, number, formed);
        warnings.push_back(keys.aph_yield + " = " + format_exact(unit.aph_yield) +
                           (above ? " is more than twice " : " is less than half ") + keys.county_yield +
                           " = " + format_exact(unit.county_yield) +
                           ", the county's reference yield: check it for a slip of a key");
    }
    return warnings;
}
