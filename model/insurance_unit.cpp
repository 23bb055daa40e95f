#include "model/insurance_unit.h"

#include "model/crops.h"

void insurance_unit::copy_values(const insurance_unit& other) {
    optional_unit = other.optional_unit;
    aph_yield = other.aph_yield;
    acres = other.acres;
    share = other.share;
    county_yield = other.county_yield;
    aph_rate = other.aph_rate;
    written_agreement_rate = other.written_agreement_rate;
    short_rate_factor = other.short_rate_factor;
    fn_or_fo_factor = other.fn_or_fo_factor;
}

double insurance_unit::base_rate() const {
    return written_agreement_rate > 0.0 ? written_agreement_rate : aph_rate;
}

void insurance_unit::apply_optional_load(int crop_number, double& amount) const {
    if (optional_unit && is_crop_number(crop_number))
        amount = amount * 1.1;
}
