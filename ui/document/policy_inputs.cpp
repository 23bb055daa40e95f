#include "ui/document/policy_inputs.h"

#include "model/crops.h"
#include "model/farm_policy.h"

namespace {

bool same_unit(const insurance_unit& a, const insurance_unit& b) {
    return a.optional_unit == b.optional_unit && a.aph_yield == b.aph_yield && a.acres == b.acres &&
           a.share == b.share && a.county_yield == b.county_yield && a.aph_rate == b.aph_rate &&
           a.written_agreement_rate == b.written_agreement_rate &&
           a.short_rate_factor == b.short_rate_factor && a.fn_or_fo_factor == b.fn_or_fo_factor;
}

bool same_units(const unit_list& a, const unit_list& b) {
    if (a.count() != b.count())
        return false;
    for (int k = 0; k < a.count(); ++k)
        if (!same_unit(*a.at(k), *b.at(k)))
            return false;
    return true;
}

} // namespace

bool same_inputs(const farm_policy& a, const farm_policy& b) {
    if (a.state_fips != b.state_fips || a.county_fips != b.county_fips ||
        a.crop_selected != b.crop_selected || a.harvest_guarantee != b.harvest_guarantee ||
        a.harvest_guarantee_whole_farm != b.harvest_guarantee_whole_farm || a.sections != b.sections ||
        a.price != b.price || a.coverage_level != b.coverage_level ||
        a.enterprise_coverage_level != b.enterprise_coverage_level ||
        a.whole_farm_coverage_level != b.whole_farm_coverage_level ||
        a.pp_factor_plus5 != b.pp_factor_plus5 || a.pp_factor_plus10 != b.pp_factor_plus10 ||
        a.pp_select != b.pp_select || a.pp_select_enterprise != b.pp_select_enterprise ||
        a.pp_select_whole_farm != b.pp_select_whole_farm || a.price_volatility != b.price_volatility)
        return false;
    for (int c = 1; c <= crop_count; ++c)
        if (!same_units(a.units(c), b.units(c)))
            return false;
    return true;
}
