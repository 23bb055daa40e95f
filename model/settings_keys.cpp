#include "model/settings_keys.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "text/c_format.h"

#include <array>

namespace {

crop_setting_keys form_crop_keys(int crop) {
    const std::string_view name = crop_display_name(crop);
    return {c_format("Crop Selected %s", name),
            c_format("Harvest Guarantee %s", name),
            c_format("Sections %s", name),
            c_format("Price %s", name),
            c_format("Price Volatility %s", name),
            c_format("Units %s", name),
            c_format("Coverage %d", crop),
            c_format("Enterprise Coverage %d", crop),
            c_format("Prevented Planting Select %d", crop),
            c_format("Prevented Planting Select Enterprise %d", crop),
            c_format("PP Factor Plus5 %s", name),
            c_format("PP Factor Plus10 %s", name)};
}

unit_setting_keys form_unit_keys(int crop, int unit) {
    const auto name = [&](const char* pattern) { return c_format(pattern, crop, unit); };
    return {name("Optional Units %d %02d"),    name("APH Rate %d %02d"),   name("Crop Acres %d %02d"),
            name("County Yield %d %02d"),      name("APH Yield %d %02d"),  name("Crop Share %d %02d"),
            name("Written Agreement %d %02d"), name("Short Rate %d %02d"), name("FN or FO %d %02d")};
}

constexpr int table_units = farm_policy::max_units_per_crop;

struct key_tables {
    per_crop<crop_setting_keys> crops;
    per_crop<std::array<unit_setting_keys, table_units>> units;
    key_tables() {
        for (const int crop : all_crops()) {
            crops[crop] = form_crop_keys(crop);
            for (int unit = 1; unit <= table_units; ++unit)
                units[crop][unit - 1] = form_unit_keys(crop, unit);
        }
    }
};

const key_tables& tables() {
    static const key_tables built;
    return built;
}

} // namespace

const crop_setting_keys& crop_keys(int crop_number) {
    return tables().crops[crop_number];
}

const unit_setting_keys& unit_keys(int crop_number, int unit_number, unit_setting_keys& formed) {
    if (is_crop_number(crop_number) && unit_number >= 1 && unit_number <= table_units)
        return tables().units[crop_number][unit_number - 1];
    formed = form_unit_keys(crop_number, unit_number);
    return formed;
}
