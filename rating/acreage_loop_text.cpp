#include "rating/rate.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_inputs.h"
#include "rating/rating_frame.h"
#include "rating/whole_farm_premium.h"
#include "text/c_format.h"

#include <memory>

namespace {

constexpr double loop_base_acres = 300.0;

// Stand-in unit inputs for a crop the policy holds no unit for.
struct default_unit_values {
    double aph_rate;
    double aph_yield;
};
constexpr per_crop<default_unit_values> default_units{{{
    {0.112, 140},  // Corn
    {0.072, 70},   // Soybeans
    {0.1, 48},     // Spring Wheat
    {0.12, 1176},  // Canola
    {0.171, 1134}, // Sunflower
    {0.093, 48},   // Barley
    {0.035, 35},   // Winter Wheat
}}};

// Gives every crop of the copy exactly one unit of 300 acres; warns of each
// crop that had none to copy.
void give_one_unit_per_crop(const policy_inputs& inputs, policy_inputs& copy, std::string& text) {
    for (const int c : all_crops()) {
        auto unit = std::make_unique<insurance_unit>();
        if (const insurance_unit* first = inputs.units(c).head()) {
            unit->copy_values(*first);
        } else {
            unit->share = 1.0;
            unit->aph_rate = default_units[c].aph_rate;
            unit->aph_yield = default_units[c].aph_yield;
            c_append(text, "WARNING, No unit provided for crop %s; using defaults.\r\n",
                     crop_compact_name(c));
        }
        unit->acres = loop_base_acres;
        copy.units(c).clear();
        copy.units(c).add(std::move(unit));
    }
}

// Rates the copy as one crop's acres grow; each rating starts from the
// record the one before left. `frame` rates `copy`, whose acres alone change.
void append_crop_loop(policy_inputs& copy, const rating_frame& frame, policy_derived& record, int crop_number,
                      std::string& text) {
    const std::string_view name = crop_compact_name(crop_number);
    text += "\r\n";
    text += name;
    text += "\r\n";
    for (const int k : all_crops()) {
        const insurance_unit& unit = *copy.units(k).head();
        if (k == crop_number)
            c_append(text, "Crop\t%s\tAcres\t*\tAPH Rate\t%lf\r\n", crop_compact_name(k), unit.base_rate());
        else
            c_append(text, "Crop\t%s\tAcres\t%lf\tAPH Rate\t%lf\r\n", crop_compact_name(k), unit.acres,
                     unit.base_rate());
    }
    text += "\r\nCrop\tAcres\tPercent Liability\tPremium Rate Whole Farm\r\n";

    insurance_unit& unit = *copy.units(crop_number).head();
    const auto rate = [&] {
        whole_farm_rating rating = rate_whole_farm_unit(frame, record);
        record = std::move(rating.derived);
        return rating.results.premium_rate;
    };
    for (double acres = 10.0; acres <= 3000.0; acres += 50.0) {
        unit.acres = acres;
        // Rated three times over to show the rate is stable from run to run.
        const double first_rate = rate();
        c_append(text, "%s\t%lf\t%lf\t%lf", name, acres, record.liability_share[crop_number], first_rate);
        c_append(text, "\t%lf", rate());
        c_append(text, "\t%lf\r\n", rate());
    }
    unit.acres = loop_base_acres;
}

} // namespace

std::string acreage_loop_text(const policy_inputs& inputs, const policy_derived& page,
                              const reference_data& data, alert_sink& alerts) {
    policy_inputs copy = inputs;
    policy_derived record = page;

    std::string text;
    give_one_unit_per_crop(inputs, copy, text);
    c_append(text, "State FIPS\t%d\r\n", copy.state_fips);
    c_append(text, "County\t%s\r\n", county_name(data, copy.state_fips, copy.county_fips));
    const rating_frame frame = frame_of(copy, data, alerts);
    for (const int n : all_crops())
        if (frame.place.crops.in_whole_farm[n])
            append_crop_loop(copy, frame, record, n, text);
    text += "\r\n";
    return text;
}
