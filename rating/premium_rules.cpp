/*
 * Chooses the prevented-planting factor for each kind of unit from the crop's selection and its
 * plus-5 and plus-10 factors, and maps a coverage level to its subsidy share. The basic/optional
 * and enterprise versions differ only in which selection they read. The whole-farm version first
 * averages the member crops' factors with the given weights.
 */
#include "rating/premium_rules.h"

#include "model/policy_inputs.h"
#include "model/prevented_planting.h"

double pp_factor(const policy_inputs& inputs, int crop_number) {
    if (!is_crop_number(crop_number))
        return 1.0;
    return pp_factor_by_selection(inputs.pp_select[crop_number], inputs.pp_factor_plus5[crop_number],
                                  inputs.pp_factor_plus10[crop_number]);
}

double pp_factor_enterprise(const policy_inputs& inputs, int crop_number) {
    if (!is_crop_number(crop_number))
        return 1.0;
    return pp_factor_by_selection(inputs.pp_select_enterprise[crop_number],
                                  inputs.pp_factor_plus5[crop_number], inputs.pp_factor_plus10[crop_number]);
}

double whole_farm_pp_factor(const policy_inputs& inputs, const per_crop<bool>& in_whole_farm,
                            const per_crop<double>& weights) {
    double total = 0.0;
    double plus5_sum = 0.0;
    double plus10_sum = 0.0;
    // Only crops marked in in_whole_farm count; the weights of the others are ignored. E.g.
    // weights 100 and 300 with plus-5 factors 1.05 and 1.10 average to (105 + 330) / 400 = 1.0875.
    for (const int crop : all_crops()) {
        if (!in_whole_farm[crop])
            continue;
        total = total + weights[crop];
        plus5_sum = plus5_sum + inputs.pp_factor_plus5[crop] * weights[crop];
        plus10_sum = plus10_sum + inputs.pp_factor_plus10[crop] * weights[crop];
    }
    // No crop of the whole-farm unit, or no weight: nothing to raise.
    if (total == 0.0)
        return 1.0;
    return pp_factor_by_selection(inputs.pp_select_whole_farm, plus5_sum / total, plus10_sum / total);
}

// Each threshold opens a band: 70 gives 0.59, 75 gives 0.55, 80 gives 0.48, and 85 or more gives
// 0.38.
double subsidy_rate(int coverage_level) {
    if (coverage_level < 75)
        return 0.59;
    if (coverage_level < 80)
        return 0.55;
    if (coverage_level < 85)
        return 0.48;
    return 0.38;
}
