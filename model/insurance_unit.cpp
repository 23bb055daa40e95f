#include "model/insurance_unit.h"

#include "county/crops.h"

void insurance_unit::copy_values(const insurance_unit& other) {
    *this = other;
}

double insurance_unit::base_rate() const {
    return written_agreement_rate > 0.0 ? written_agreement_rate : aph_rate;
}

void insurance_unit::apply_optional_load(int crop_number, double& amount) const {
    if (optional_unit && is_crop_number(crop_number))
        amount = amount * 1.1;
}

double insurance_unit::unit_factor(int crop_number) const {
    switch (crop_number) {
    case crop_spring_wheat:
    case crop_barley:
        return fn_or_fo_factor;
    case crop_winter_wheat:
        return short_rate_factor;
    default:
        return 1.0;
    }
}
