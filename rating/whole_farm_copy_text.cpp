#include "county/crops.h"
#include "rating/whole_farm_listings.h"

#include "model/farm_policy.h"
#include "text/c_format.h"

std::string whole_farm_copy_text(farm_policy& policy) {
    per_crop<double> acres{};
    for (const int c : all_crops()) {
        if (!policy.crop_in_whole_farm(c))
            continue;
        for (const insurance_unit& unit : policy.units(c))
            acres[c] += unit.insured_acres();
    }

    std::string text;
    policy.whole_farm_dump(text);
    text += "\r\n";
    c_append(text, "Selected Guarantee Whole Farm\t%d\r\n", policy.whole_farm_coverage_level);
    text += "\r\n";
    c_append(text, "Selected Guarantee Whole Farm\t%lf\r\n", policy.whole_farm_guarantee_per_acre);
    // The regression rate, before the minimum-rate rule.
    const double regression_rate = policy.whole_farm_premium_rate();
    c_append(text, "Premium Whole Farm\t%lf\r\n", regression_rate);
    c_append(text, "Base Premium Whole Farm\t%lf\r\n", policy.whole_farm_premium_per_acre);
    c_append(text, "Preventeded Planning Coverage\t%lf\r\n", policy.whole_farm_pp_factor(acres));
    const auto& yield_max = policy.county_yield_max;
    c_append(text, "County Yield Used Bar\t%lf\t%lf\t%lf\t%lf\t%lf\t%lf\r\n", yield_max[1], yield_max[2],
             yield_max[3], yield_max[4], yield_max[5], yield_max[6]);
    return text;
}
