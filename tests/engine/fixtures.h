#pragma once

// Small reference data sets and policies for engine tests. Every coefficient
// and yield here is test data: the reference Illinois single-crop table and a few
// sample county yields are real, everything else is made up for the test and
// never stands for real rating data.

#include "county/reference_data.h"
#include "model/alert_sink.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class insurance_unit;
struct farm_policy;

namespace fixtures {

// Records every alert, in order.
class recorded_alerts final : public alert_sink {
public:
    void alert(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// --- building blocks ---

// A rows x columns table whose entry (row, column) is value(row, column).
coefficient_table make_table(int rows, int columns, const std::function<float(int row, int column)>& value);

// A made-up coefficient that names its place: column + row / 1000 (column 112,
// row 5 gives 112.005), so a listing shows which entry it read.
float test_coefficient(int row, int column);

county_record make_county(int county_fips, std::string name, std::array<float, 7> yields,
                          std::uint8_t region_flag = 0, std::array<std::uint8_t, 7> high_coverage = {});

// Appends the county to its state's list (callers keep codes ascending).
void add_county(reference_data& data, int state_fips, county_record county);
void set_single_crop_table(reference_data& data, int state_fips, coefficient_table table);
void set_whole_farm_table(reference_data& data, int state_fips, coefficient_table table);
// Multiplies every coefficient of the state's tables by `factor`: the made-up
// coefficients rate far above any liability, which the checked pages refuse;
// scaled by 1/1000 they give rates a page shows.
void scale_tables(reference_data& data, int state_fips, float factor);

// --- states ---

// Illinois: counties 1 Adams (Corn 116, Soybeans 37) and 3 Alexander (90, 29);
// the reference Illinois single-crop table (4 columns); a whole-farm table (2 columns)
// holding only constant terms: column 0 row 0 = 0.043915946 and column 1 row 0 =
// 0.062606877 (the sums of the Illinois Corn and Soybeans worked example), zeros elsewhere.
void add_illinois(reference_data& data);

// North Dakota: county 3 Barnes (74, 26, 49, 800, 1270, 49, 0; 80%/85% for
// Soybeans, Spring Wheat and Barley) and county 5 Test (60, 20, 40, 0, 1000, 45, 0:
// no Canola); test_coefficient tables, 12 single-crop and 114 whole-farm columns.
void add_north_dakota(reference_data& data);

// Minnesota: county 5 Becker, northern (90, 25, 37) and county 11 Big Stone,
// southern (100, 30, 40; yields made up); test_coefficient tables, 12 and 16 columns.
void add_minnesota(reference_data& data);

// South Dakota: county 7 Bennett, western (109, 0, 26.5, 0, 0, 0, 26.5) and
// county 9 Bon Homme, eastern (120, 35, 40, 0, 0, 0, 45; made up);
// test_coefficient tables, 16 and 16 columns.
void add_south_dakota(reference_data& data);

// Colorado: county 8001 Adams offering Corn, Soybeans, Spring Wheat and Winter
// Wheat (made-up yields 100, 30, 35, 0, 0, 0, 40; 80%/85% for Corn, Spring Wheat
// and Barley); test_coefficient tables, 8 and 2 columns.
void add_colorado(reference_data& data);

// Idaho: county 16005 Bannock (0, 0, 73, 1065, 0, 74, 73); test_coefficient
// tables, 8 and 8 columns.
void add_idaho(reference_data& data);

reference_data illinois_fixture();
// Illinois counties 1 Adams (Corn 116, Soybeans 37) and 5 Bond (120.5, 38.25)
// only: no tables, for tests of the policy model and its settings.
reference_data illinois_adams_and_bond_fixture();
// Every state above in one data set.
reference_data multi_state_fixture();
// Minnesota alone without its tables: county 1 Aitkin without yields, then
// Becker and Big Stone as above.
reference_data minnesota_without_tables_fixture();

// --- policies ---

// Appends a unit to the crop's list and returns it.
insurance_unit& add_unit(farm_policy& policy, int crop_number, double acres, double share, double aph_yield,
                         double county_yield, double aph_rate);

// The Illinois Corn worked example in county 1: units (100 acres, share 1.0,
// APH 120, reference yield 116, 65% rate 0.05) and (50, 0.5, 140, 116, 0.04).
void add_corn_example_units(farm_policy& policy);

// The Illinois whole-farm worked example: the Corn units above, one Soybeans unit
// (80, 1.0, 40, 38, 0.06), whole-farm coverage 70, everything else default.
void load_whole_farm_example(farm_policy& policy);

} // namespace fixtures
