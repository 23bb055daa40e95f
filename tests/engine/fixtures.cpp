#include "fixtures.h"

#include "county/crops.h"
#include "county/state_table.h"
#include "model/farm_policy.h"

#include <utility>

namespace fixtures {

namespace {

constexpr int single_crop_rows = 15;
constexpr int whole_farm_rows = 330;

std::size_t slot_of(int state_fips) {
    return static_cast<std::size_t>(state_slot(state_fips));
}

// The reference Illinois single-crop table: Corn, Corn with the option,
// Soybeans, Soybeans with the option.
constexpr float illinois_single_crop[single_crop_rows][4] = {
    {-0.07727f, -0.09442f, -0.06656f, -0.06977f}, {0.75639f, 0.93959f, 0.8504f, 0.93357f},
    {-0.0884f, -0.4903f, -0.26828f, -0.49726f},   {0.02436f, 0.03687f, -0.00799f, -0.01597f},
    {0.15904f, 0.18536f, 0.18345f, 0.21383f},     {0.0436f, 0.05058f, 0.04146f, 0.04204f},
    {0.00699f, 0.01177f, 0.00713f, 0.01194f},     {-0.20604f, -0.27185f, -0.20476f, -0.26378f},
    {0.27356f, 0.20349f, 0.29236f, 0.22149f},     {0.36872f, 0.20055f, 0.26516f, 0.16684f},
    {0.06642f, 0.10423f, 0.07627f, 0.13431f},     {-0.17556f, 0.5512f, -0.2168f, 0.40216f},
    {-0.08962f, -0.11846f, -0.08602f, -0.10699f}, {0.24246f, 0.47143f, 0.28686f, 0.49078f},
    {-0.01249f, -0.02682f, -0.02219f, -0.03377f},
};

void add_test_tables(reference_data& data, int state_fips, int single_crop_columns, int whole_farm_columns) {
    set_single_crop_table(data, state_fips,
                          make_table(single_crop_rows, single_crop_columns, test_coefficient));
    set_whole_farm_table(data, state_fips, make_table(whole_farm_rows, whole_farm_columns, test_coefficient));
}

} // namespace

coefficient_table make_table(int rows, int columns, const std::function<float(int row, int column)>& value) {
    coefficient_table table;
    table.rows = rows;
    table.columns = columns;
    table.values.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            table.values.push_back(value(row, column));
    return table;
}

float test_coefficient(int row, int column) {
    return static_cast<float>(column + row / 1000.0);
}

county_record make_county(int county_fips, std::string name, std::array<float, 7> yields,
                          std::uint8_t region_flag, std::array<std::uint8_t, 7> high_coverage) {
    county_record county;
    county.county_fips = county_fips;
    county.name = std::move(name);
    county.county_yield = yields;
    county.region_flag = region_flag;
    county.high_coverage = high_coverage;
    return county;
}

void add_county(reference_data& data, int state_fips, county_record county) {
    data.counties[slot_of(state_fips)].push_back(std::move(county));
}

void set_single_crop_table(reference_data& data, int state_fips, coefficient_table table) {
    data.single_crop[slot_of(state_fips)] = std::move(table);
}

void set_whole_farm_table(reference_data& data, int state_fips, coefficient_table table) {
    data.whole_farm[slot_of(state_fips)] = std::move(table);
}

void scale_tables(reference_data& data, int state_fips, float factor) {
    for (coefficient_table* table :
         {&data.single_crop[slot_of(state_fips)], &data.whole_farm[slot_of(state_fips)]})
        for (float& value : table->values)
            value *= factor;
}

void add_illinois(reference_data& data) {
    add_county(data, 17, make_county(1, "Adams", {116, 37, 0, 0, 0, 0, 0}));
    add_county(data, 17, make_county(3, "Alexander", {90, 29, 0, 0, 0, 0, 0}));
    set_single_crop_table(data, 17, make_table(single_crop_rows, 4, [](int row, int column) {
                              return illinois_single_crop[row][column];
                          }));
    set_whole_farm_table(data, 17, make_table(whole_farm_rows, 2, [](int row, int column) {
                             if (row != 0)
                                 return 0.0f;
                             return column == 0 ? 0.043915946f : 0.062606877f;
                         }));
}

void add_north_dakota(reference_data& data) {
    add_county(data, 38, make_county(3, "Barnes", {74, 26, 49, 800, 1270, 49, 0}, 0, {0, 1, 1, 0, 0, 1, 0}));
    add_county(data, 38, make_county(5, "Test", {60, 20, 40, 0, 1000, 45, 0}));
    add_test_tables(data, 38, 12, 114);
}

void add_minnesota(reference_data& data) {
    add_county(data, 27, make_county(5, "Becker", {90, 25, 37, 0, 0, 0, 0}, 0));
    add_county(data, 27, make_county(11, "Big Stone", {100, 30, 40, 0, 0, 0, 0}, 1));
    add_test_tables(data, 27, 12, 16);
}

void add_south_dakota(reference_data& data) {
    add_county(data, 46, make_county(7, "Bennett", {109, 0, 26.5f, 0, 0, 0, 26.5f}, 0));
    add_county(data, 46, make_county(9, "Bon Homme", {120, 35, 40, 0, 0, 0, 45}, 1));
    add_test_tables(data, 46, 16, 16);
}

void add_colorado(reference_data& data) {
    add_county(data, 8, make_county(8001, "Adams", {100, 30, 35, 0, 0, 0, 40}, 0, {1, 0, 1, 0, 0, 1, 0}));
    add_test_tables(data, 8, 8, 2);
}

void add_idaho(reference_data& data) {
    add_county(data, 16, make_county(16005, "Bannock", {0, 0, 73, 1065, 0, 74, 73}));
    add_test_tables(data, 16, 8, 8);
}

reference_data illinois_fixture() {
    reference_data data;
    add_illinois(data);
    return data;
}

reference_data illinois_adams_and_bond_fixture() {
    reference_data data;
    add_county(data, 17, make_county(1, "Adams", {116.0f, 37.0f, 0, 0, 0, 0, 0}));
    add_county(data, 17, make_county(5, "Bond", {120.5f, 38.25f, 0, 0, 0, 0, 0}));
    return data;
}

reference_data multi_state_fixture() {
    reference_data data;
    add_colorado(data);
    add_idaho(data);
    add_illinois(data);
    add_minnesota(data);
    add_north_dakota(data);
    add_south_dakota(data);
    return data;
}

reference_data minnesota_without_tables_fixture() {
    reference_data data;
    add_county(data, 27, make_county(1, "Aitkin", {}));
    add_minnesota(data);
    set_single_crop_table(data, 27, {});
    set_whole_farm_table(data, 27, {});
    return data;
}

insurance_unit& add_unit(farm_policy& policy, int crop_number, double acres, double share, double aph_yield,
                         double county_yield, double aph_rate) {
    insurance_unit& unit = policy.inputs.units(crop_number).add();
    unit.acres = acres;
    unit.share = share;
    unit.aph_yield = aph_yield;
    unit.county_yield = county_yield;
    unit.aph_rate = aph_rate;
    return unit;
}

void add_corn_example_units(farm_policy& policy) {
    add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
    add_unit(policy, crop_corn, 50, 0.5, 140, 116, 0.04);
}

void load_whole_farm_example(farm_policy& policy) {
    add_corn_example_units(policy);
    add_unit(policy, crop_soybeans, 80, 1.0, 40, 38, 0.06);
    policy.inputs.whole_farm_coverage_level = 70;
}

} // namespace fixtures
