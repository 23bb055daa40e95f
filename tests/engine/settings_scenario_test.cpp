#include "county/crops.h"
#include "county/reference_data.h"
#include "fixtures.h"
#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "model/scenario.h"
#include "model/scenario_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kind = memory_profile_store::value_kind;

TEST(Scenario, ExtrasRoundTripBesideTheSettings) {
    const reference_data data;
    farm_policy p(data);
    p.inputs.crop_selected[crop_soybeans] = false;
    p.inputs.enterprise_coverage_level[crop_soybeans] = 75;
    p.inputs.whole_farm_coverage_level = 80;
    p.inputs.pp_factor_plus5[crop_corn] = 1.07;
    p.inputs.pp_factor_plus10[crop_winter_wheat] = 1.1234567;
    p.inputs.price[crop_spring_wheat] = 4.25;
    p.set_unit_count(crop_corn, 2);
    p.inputs.units(crop_corn).at(1)->acres = 80.0;

    memory_profile_store store;
    save_scenario(p, store);
    using stored_value = memory_profile_store::stored_value;
    const std::pair<const char*, stored_value> texts[] = {
        {"Crop Selected Corn", {"1", kind::integer}},
        {"Crop Selected Soybeans", {"0", kind::integer}},
        {"Enterprise Coverage 2", {"75", kind::string}},
        {"Enterprise Coverage 7", {"65", kind::string}},
        {"Whole Farm Coverage", {"80", kind::string}},
        {"PP Factor Plus5 Corn", {"1.070000", kind::string}},
        {"PP Factor Plus10 Winter Wheat", {"1.123457", kind::string}},
        {"PP Factor Plus10 Corn", {"1.050000", kind::string}},
        {"Price Spring Wheat", {"4.250000", kind::string}},
        {"Units Corn", {"2", kind::integer}},
    };
    for (const auto& [name, value] : texts)
        EXPECT_EQ(store.value("Settings", name), value) << name;

    farm_policy loaded(data);
    load_scenario(loaded, store);
    EXPECT_FALSE(loaded.inputs.crop_selected[crop_soybeans]);
    EXPECT_TRUE(loaded.inputs.crop_selected[crop_corn]);
    EXPECT_EQ(loaded.inputs.enterprise_coverage_level[crop_soybeans], 75);
    EXPECT_EQ(loaded.inputs.whole_farm_coverage_level, 80);
    EXPECT_EQ(loaded.inputs.pp_factor_plus5[crop_corn], 1.07);
    EXPECT_EQ(loaded.inputs.pp_factor_plus10[crop_winter_wheat], 1.123457);
    EXPECT_EQ(loaded.inputs.price[crop_spring_wheat], 4.25);
    ASSERT_EQ(loaded.inputs.units(crop_corn).count(), 2);
    EXPECT_EQ(loaded.inputs.units(crop_corn).at(1)->acres, 80.0);
}

TEST(Scenario, AbsentExtrasKeepTheirFieldsExactly) {
    const reference_data data;
    memory_profile_store store;
    store.set_raw("Settings", "PP Factor Plus5 Soybeans", "0");
    store.set_raw("Settings", "PP Factor Plus10 Soybeans", "1");
    store.set_raw("Settings", "Enterprise Coverage 3", "abc");
    farm_policy p(data);
    p.inputs.crop_selected[crop_sunflower] = false;
    load_scenario(p, store);

    EXPECT_FALSE(p.inputs.crop_selected[crop_sunflower]);
    EXPECT_EQ(p.inputs.pp_factor_plus5[crop_corn], 1.0199999809265137);
    EXPECT_EQ(p.inputs.pp_factor_plus10[crop_corn], 1.0499999523162842);
    EXPECT_EQ(p.inputs.pp_factor_plus5[crop_soybeans], 0.0);
    EXPECT_EQ(p.inputs.pp_factor_plus10[crop_soybeans], 1.0);
    EXPECT_EQ(p.inputs.enterprise_coverage_level[crop_spring_wheat], 0);
    EXPECT_EQ(p.inputs.enterprise_coverage_level[crop_corn], 65);
    EXPECT_EQ(p.inputs.whole_farm_coverage_level, 65);
}

// The quote details live in a group of their own; empty ones are not written,
// and the settings (what the app remembers) never hold them.
TEST(Scenario, QuoteDetailsRoundTripInTheirOwnGroup) {
    const reference_data data;
    farm_policy p(data);
    p.quote.insured = "Ada Lindqvist";
    p.quote.crop_year = "2027";
    memory_profile_store store;
    save_scenario(p, store);
    EXPECT_EQ(store.raw_text("Quote", "Insured"), "Ada Lindqvist");
    EXPECT_EQ(store.raw_text("Quote", "Crop Year"), "2027");
    EXPECT_FALSE(store.raw_text("Quote", "Agent"));
    EXPECT_FALSE(store.raw_text("Settings", "Insured"));

    farm_policy read_back(data);
    read_back.quote.agent = "left from before";
    read_back.reset_defaults();
    load_scenario(read_back, store);
    EXPECT_EQ(read_back.quote, p.quote);

    memory_profile_store settings;
    p.save_settings(settings);
    EXPECT_FALSE(settings.raw_text("Quote", "Insured"));
}

// A number read by its leading part, or not at all, keeps the reading a
// stored file relies on and draws one warning naming key, text and figure.
TEST(ScenarioWarnings, NumbersNotReadAsWrittenSayWhatTheyAreReadAs) {
    const std::string comma = ": the text from the comma on is not read (decimals are written with a point, "
                              "without thousands separators)";
    using field = std::function<double(const policy_inputs&)>;
    const field corn_price = [](const policy_inputs& p) { return p.price[crop_corn]; };
    const field corn_units = [](const policy_inputs& p) { return p.units(crop_corn).count(); };
    const auto first_unit = [](double insurance_unit::*f) {
        return field([f](const policy_inputs& p) { return p.units(crop_corn).head()->*f; });
    };
    struct case_row {
        const char* name;
        const char* text;
        std::string warning; // empty: none
        field read;
        double figure;
    };
    const case_row cases[] = {
        {"Price Corn", "4,50", "Price Corn = 4,50 is read as 4" + comma, corn_price, 4.0},
        {"Crop Acres 1 01", "1,000", "Crop Acres 1 01 = 1,000 is read as 1" + comma,
         first_unit(&insurance_unit::acres), 1.0},
        {"APH Rate 1 01", "0,045", "APH Rate 1 01 = 0,045 is read as 0" + comma,
         first_unit(&insurance_unit::aph_rate), 0.0},
        {"Price Corn", "abc", "Price Corn = abc is read as 0: it is not a number", corn_price, 0.0},
        {"Price Corn", "+-3", "Price Corn = +-3 is read as 0: it is not a number", corn_price, 0.0},
        {"Price Corn", "4.5x", "Price Corn = 4.5x is read as 4.5: the text after the number is not read",
         corn_price, 4.5},
        {"Price Corn", "-inf", "Price Corn = -inf is read as 0: it is not a finite number", corn_price, 0.0},
        {"Price Corn", "", "Price Corn is empty and is read as 0", corn_price, 0.0},
        {"Price Corn", "4.5", "", corn_price, 4.5},
        {"Price Corn", "1e-07", "", corn_price, 1e-07},
        {"Coverage 1", "75.5",
         "Coverage 1 = 75.5 is read as 75: the text after the whole number is not read (levels are whole "
         "percents)",
         [](const policy_inputs& p) { return p.coverage_level[crop_corn]; }, 75.0},
        {"Units Corn", "2.5",
         "Units Corn = 2.5 is read as 0: it is not a whole number, so the default is kept", corn_units, 0.0},
        {"Units Corn", "8", "Units Corn = 8 is read as 7: a crop holds at most 7 units", corn_units, 7.0},
        {"Units Corn", "-3", "Units Corn = -3 is read as 0: a unit count cannot be negative", corn_units,
         0.0},
        {"Sections Corn", "x",
         "Sections Corn = x is read as 1: it is not a whole number, so the default is kept",
         [](const policy_inputs& p) { return p.sections[crop_corn]; }, 1.0},
        // Unit 2 is beyond the count of one: not read, so nothing to say.
        {"Crop Acres 1 02", "zzz", "", corn_units, 1.0},
    };
    const reference_data data = fixtures::illinois_fixture();
    for (const case_row& c : cases) {
        std::vector<stored_value> values;
        if (std::string(c.name) != "Units Corn")
            values.push_back({"Units Corn", "1"});
        values.push_back({c.name, c.text});
        memory_profile_store store;
        for (const stored_value& value : values)
            store.set_raw("Settings", value.name, value.text);
        farm_policy policy(data);
        load_scenario(policy, store);
        EXPECT_EQ(c.read(policy.inputs), c.figure) << c.name << " = " << c.text;
        const std::vector<std::string> expected =
            c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning};
        EXPECT_EQ(scenario_warnings(policy, values), expected) << c.name << " = " << c.text;
    }
}

} // namespace
