/*
 * Copies rating steps' results into a policy_derived record. Each function writes only its own
 * fields and leaves the rest as the record held them. record_rate_variables reads aph_bar from the
 * record itself, so it must run after record_enterprise_unit for the crops whose R should reflect
 * a fresh unit.
 */
#include "rating/derived_record.h"

#include "model/policy_inputs.h"
#include "rating/enterprise_unit.h"
#include "rating/whole_farm_rate.h"

void record_county_yields(policy_derived& record, const per_crop<double>& county_yield) {
    record.county_yield = county_yield;
}

void record_crop_not_rated(policy_derived& record, int crop_number) {
    // Only the enterprise guarantee is cleared; the crop's other fields keep what they held.
    record.enterprise_guarantee_per_acre[crop_number] = 0.0;
}

void record_enterprise_unit(policy_derived& record, int crop_number, const enterprise_unit& unit) {
    record.aph_bar[crop_number] = unit.aph_bar;
    record.yldbar[crop_number] = unit.yldbar;
    record.county_yield_max[crop_number] = unit.county_yield_max;
    record.sub[crop_number] = unit.sub;
    record.enterprise_guarantee_per_acre[crop_number] = unit.guarantee_per_acre;
}

void record_rate_variables(policy_derived& record, const policy_inputs& inputs) {
    // Recomputes R for every crop, not only the one just rated, each from the aph_bar the record
    // holds for it.
    for (const int crop : all_crops())
        record.aph_bar_sections[crop] = aph_bar_sections(crop, record.aph_bar[crop], inputs.sections[crop]);
}

void record_premiums(policy_derived& record, const per_crop<double>& enterprise_premium,
                     const per_crop<double>& enterprise_premium_per_acre,
                     double whole_farm_premium_per_acre) {
    record.enterprise_premium = enterprise_premium;
    record.enterprise_premium_per_acre = enterprise_premium_per_acre;
    record.whole_farm_premium_per_acre = whole_farm_premium_per_acre;
}

void record_whole_farm_guarantee(policy_derived& record, const whole_farm_guarantee& guarantee) {
    record.guarantee_65_per_acre = guarantee.guarantee_65_per_acre;
    record.liability_share = guarantee.liability_share;
    record.whole_farm_guarantee_per_acre = guarantee.guarantee_per_acre;
    record.whole_farm_sub = guarantee.sub;
}
