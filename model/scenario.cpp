/*
 * Loads and saves a whole scenario through a profile_store by chaining its parts in a fixed order.
 * First come the settings, then each crop's extras and the whole-farm coverage in the Settings
 * section, then the quote details, then the risk assumptions, whose problem lines load_scenario
 * returns. Saving writes the same parts and adds the budget, which loading leaves to the caller.
 */
#include "model/scenario.h"

#include "county/crops.h"
#include "model/budget_keys.h"
#include "model/farm_policy.h"
#include "model/profile_store.h"
#include "model/risk_scenario.h"
#include "model/settings.h"
#include "model/settings_keys.h"
#include "text/number_text.h"

#include <optional>

namespace {

// The extras keep the field exactly when absent; converting the field's own
// text, as the settings do, would turn a factor of 1.0199999809265137 into 1.02.
double read_extra_double(profile_store& store, const std::string& name, double current) {
    const std::optional<std::string> text = store.read_text(settings_section, name);
    return text ? parse_finite_decimal_prefix(*text) : current;
}

} // namespace

std::vector<std::string> load_scenario(farm_policy& policy, profile_store& store) {
    policy.load_settings(store);

    for (const int crop : all_crops()) {
        const crop_setting_keys& keys = crop_keys(crop);
        // Each extra is given its current value, so an absent key keeps the field; ticks go
        // through read_settings_flag and coverage levels through the leading-whole-number text
        // reader.
        policy.inputs.crop_selected[crop] =
            read_settings_flag(store, keys.crop_selected, policy.inputs.crop_selected[crop]);
        policy.inputs.enterprise_coverage_level[crop] = read_settings_int_text(
            store, keys.enterprise_coverage, policy.inputs.enterprise_coverage_level[crop]);
        policy.inputs.pp_factor_plus5[crop] =
            read_extra_double(store, keys.pp_factor_plus5, policy.inputs.pp_factor_plus5[crop]);
        policy.inputs.pp_factor_plus10[crop] =
            read_extra_double(store, keys.pp_factor_plus10, policy.inputs.pp_factor_plus10[crop]);
    }
    policy.inputs.whole_farm_coverage_level =
        read_settings_int_text(store, "Whole Farm Coverage", policy.inputs.whole_farm_coverage_level);

    // An absent quote key becomes empty text, so it clears what the field held, unlike the
    // Settings values, which keep theirs.
    for_each_quote_value([&](const quote_detail_field& field, int crop) {
        quote_value(policy.quote, field, crop) =
            store.read_text_as_written(quote_section, quote_key_name(field, crop)).value_or("");
    });
    // The risk group loads last; its problem lines are the only lines returned.
    return load_risk_assumptions(store, policy.risk);
}

void save_scenario(const farm_policy& policy, profile_store& store) {
    policy.save_settings(store);

    for (const int crop : all_crops()) {
        const crop_setting_keys& keys = crop_keys(crop);
        // The tick is written as 1 or 0, and read_settings_flag reads any nonzero value back as
        // ticked.
        store.write_integer(settings_section, keys.crop_selected, policy.inputs.crop_selected[crop] ? 1 : 0);
        write_settings_int_text(store, keys.enterprise_coverage,
                                policy.inputs.enterprise_coverage_level[crop]);
        write_settings_double(store, keys.pp_factor_plus5, policy.inputs.pp_factor_plus5[crop]);
        write_settings_double(store, keys.pp_factor_plus10, policy.inputs.pp_factor_plus10[crop]);
    }
    write_settings_int_text(store, "Whole Farm Coverage", policy.inputs.whole_farm_coverage_level);

    for_each_quote_value([&](const quote_detail_field& field, int crop) {
        // Empty quote values are skipped, and load turns an absent key back into empty, so the two
        // sides agree.
        if (const std::string& value = quote_value(policy.quote, field, crop); !value.empty())
            store.write_string(quote_section, quote_key_name(field, crop), value);
    });
    save_risk_assumptions(policy.risk, store);
    save_budget(policy.budget, store);
}
