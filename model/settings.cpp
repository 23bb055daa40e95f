/*
 * Maps a farm_policy's inputs to and from the Settings section of a profile_store, and supplies
 * helpers the scenario code also uses. Values follow three conventions: integers and flags through
 * the store's integer calls, decimals as text read by their leading number, and coverage levels as
 * text read by their leading whole number. load_settings reads the state and county first and
 * refreshes the county values before the crop loop. It appends each crop's stored units to that
 * crop's list. save_settings writes the same names, with each unit numbered from 1 in list order.
 */
#include "model/settings.h"

#include "county/crops.h"
#include "model/farm_policy.h"
#include "model/profile_store.h"
#include "model/settings_keys.h"
#include "text/c_format.h"
#include "text/number_text.h"

#include <algorithm>

double read_settings_double(profile_store& store, const std::string& name, double current) {
    // The current value's text is formed only when the value is absent.
    const std::optional<std::string> text = store.read_text(settings_section, name);
    // When the value is absent, the current value passes through format_lf and the prefix parse,
    // so it comes back at format_lf's precision rather than unchanged.
    return parse_finite_decimal_prefix(text ? *text : format_lf(current));
}

void write_settings_double(profile_store& store, const std::string& name, double value) {
    // Stores that keep every digit get format_exact; others get format_lf, the same form
    // read_settings_double uses for an absent value.
    store.write_string(settings_section, name,
                       store.keeps_every_digit() ? format_exact(value) : format_lf(value));
}

int read_settings_int_text(profile_store& store, const std::string& name, int current) {
    const std::optional<std::string> text = store.read_text(settings_section, name);
    // An absent value goes through %d and parse_int_prefix, which gives the current integer back
    // unchanged.
    return parse_int_prefix(text ? *text : c_format("%d", current));
}

void write_settings_int_text(profile_store& store, const std::string& name, int value) {
    store.write_string(settings_section, name, c_format("%d", value));
}

bool read_settings_flag(profile_store& store, const std::string& name, bool current) {
    // Any nonzero stored integer reads as true; an absent one returns the current flag, passed in
    // as 1 or 0.
    return store.read_integer(settings_section, name, current ? 1 : 0) != 0;
}

namespace {

int read_int(profile_store& store, const std::string& name, int current) {
    return store.read_integer(settings_section, name, current);
}

void write_int(profile_store& store, const std::string& name, int value) {
    store.write_integer(settings_section, name, value);
}

} // namespace

void farm_policy::load_settings(profile_store& store) {
    inputs.state_fips = read_int(store, "State FIPS", inputs.state_fips);
    inputs.county_fips = read_int(store, "County FIPS", inputs.county_fips);
    // Runs after both codes are read, so it sees the loaded pair rather than one new code and one
    // old one.
    refresh_county_values();

    for (const int crop : all_crops()) {
        const crop_setting_keys& keys = crop_keys(crop);
        inputs.harvest_guarantee[crop] =
            read_settings_flag(store, keys.harvest_guarantee, inputs.harvest_guarantee[crop]);
        inputs.sections[crop] = read_int(store, keys.sections, inputs.sections[crop]);
        inputs.price[crop] = read_settings_double(store, keys.price, inputs.price[crop]);
        inputs.price_volatility[crop] =
            read_settings_double(store, keys.price_volatility, inputs.price_volatility[crop]);

        // A crop holds at most seven units, however large the stored count.
        const int stored_units = std::clamp(read_int(store, keys.units, 0), 0, max_units_per_crop);
        unit_list& list = inputs.units(crop);
        // Units are appended, and the count() test stops at max_units_per_crop even if the list
        // already held units. Each new unit reads the keys numbered from 1.
        for (int unit_number = 1; unit_number <= stored_units && list.count() < max_units_per_crop;
             ++unit_number)
            list.add().load_unit_settings(store, crop, unit_number);

        inputs.coverage_level[crop] =
            read_settings_int_text(store, keys.coverage, inputs.coverage_level[crop]);
        inputs.pp_select[crop] = read_int(store, keys.pp_select, inputs.pp_select[crop]);
        inputs.pp_select_enterprise[crop] =
            read_int(store, keys.pp_select_enterprise, inputs.pp_select_enterprise[crop]);
    }

    inputs.harvest_guarantee_whole_farm =
        read_settings_flag(store, "Harvest Guarantee Whole Farm", inputs.harvest_guarantee_whole_farm);
    inputs.pp_select_whole_farm =
        read_int(store, "Prevented Planting Select Whole Farm", inputs.pp_select_whole_farm);
}

void farm_policy::save_settings(profile_store& store) const {
    write_int(store, "State FIPS", inputs.state_fips);
    write_int(store, "County FIPS", inputs.county_fips);

    for (const int crop : all_crops()) {
        const crop_setting_keys& keys = crop_keys(crop);
        write_int(store, keys.harvest_guarantee, inputs.harvest_guarantee[crop] ? 1 : 0);
        write_int(store, keys.sections, inputs.sections[crop]);
        write_settings_double(store, keys.price, inputs.price[crop]);
        write_settings_double(store, keys.price_volatility, inputs.price_volatility[crop]);

        const unit_list& list = inputs.units(crop);
        // The written count is the list size, and the loop numbers units from 1 in list order,
        // matching the numbers load_settings reads back.
        write_int(store, keys.units, list.count());
        int unit_number = 1;
        for (const insurance_unit& unit : list)
            unit.save_unit_settings(store, crop, unit_number++);

        write_settings_int_text(store, keys.coverage, inputs.coverage_level[crop]);
        write_int(store, keys.pp_select, inputs.pp_select[crop]);
        write_int(store, keys.pp_select_enterprise, inputs.pp_select_enterprise[crop]);
    }

    write_int(store, "Harvest Guarantee Whole Farm", inputs.harvest_guarantee_whole_farm ? 1 : 0);
    write_int(store, "Prevented Planting Select Whole Farm", inputs.pp_select_whole_farm);
}

void insurance_unit::load_unit_settings(profile_store& store, int crop_number, int unit_number) {
    unit_setting_keys formed;
    // unit_keys is handed `formed` as storage, and keys is used only while formed is in scope.
    const unit_setting_keys& keys = unit_keys(crop_number, unit_number, formed);
    // Each field is passed its own current value, so an absent key leaves that field as it was.
    optional_unit = read_settings_flag(store, keys.optional_units, optional_unit);
    aph_rate = read_settings_double(store, keys.aph_rate, aph_rate);
    acres = read_settings_double(store, keys.crop_acres, acres);
    county_yield = read_settings_double(store, keys.county_yield, county_yield);
    aph_yield = read_settings_double(store, keys.aph_yield, aph_yield);
    share = read_settings_double(store, keys.crop_share, share);
    written_agreement_rate = read_settings_double(store, keys.written_agreement, written_agreement_rate);
    short_rate_factor = read_settings_double(store, keys.short_rate, short_rate_factor);
    fn_or_fo_factor = read_settings_double(store, keys.fn_or_fo, fn_or_fo_factor);
}

void insurance_unit::save_unit_settings(profile_store& store, int crop_number, int unit_number) const {
    unit_setting_keys formed;
    const unit_setting_keys& keys = unit_keys(crop_number, unit_number, formed);
    // Writes the same nine keys that load_unit_settings reads; the flag is stored as 1 or 0.
    write_int(store, keys.optional_units, optional_unit ? 1 : 0);
    write_settings_double(store, keys.aph_rate, aph_rate);
    write_settings_double(store, keys.crop_acres, acres);
    write_settings_double(store, keys.county_yield, county_yield);
    write_settings_double(store, keys.aph_yield, aph_yield);
    write_settings_double(store, keys.crop_share, share);
    write_settings_double(store, keys.written_agreement, written_agreement_rate);
    write_settings_double(store, keys.short_rate, short_rate_factor);
    write_settings_double(store, keys.fn_or_fo, fn_or_fo_factor);
}
