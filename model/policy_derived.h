#pragma once

#include "county/crops.h"

// What rating derives from a policy's inputs and the reference data: the
// county's reference yields, the enterprise units, the sections factor, the
// liability shares and the guarantees and premiums per acre. Only the rating
// operations write it; a page's figures carry the record as it stood after
// the page was rated.
struct policy_derived {
    per_crop<double> county_yield{};
    per_crop<double> aph_bar{};
    per_crop<double> yldbar{};
    per_crop<double> county_yield_max{};
    per_crop<double> sub{};
    per_crop<double> aph_bar_sections{};
    per_crop<double> liability_share{};
    per_crop<double> enterprise_guarantee_per_acre{}; // SRG
    double whole_farm_guarantee_per_acre = 0.0;
    double whole_farm_sub = 0.0;
    per_crop<double> guarantee_65_per_acre{};
    per_crop<double> enterprise_premium_per_acre{};
    double whole_farm_premium_per_acre = 0.0;
    per_crop<double> enterprise_premium{};

    bool operator==(const policy_derived&) const = default;
};
