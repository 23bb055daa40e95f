#include "county/crops.h"
#include "county/reference_data.h"
#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "model/scenario.h"

#include <gtest/gtest.h>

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

} // namespace
