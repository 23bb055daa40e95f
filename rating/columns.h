#pragma once

// Which column of a state's B-value tables a rating reads, and the values
// there. Columns count from 0; no_column where the state has none.

#include "county/crops.h"
#include "county/state_table.h"

struct coefficient_table;
struct reference_data;

// The single-crop column of the crop in the county's region, with or without
// the Harvest Guarantee Option.
int b_value_column(int state_fips, region area, int crop_number, bool harvest_guarantee_option);
// The whole-farm column of a combination of crops (its combination code).
int whole_farm_column(int state_fips, region area, int combination_code, bool harvest_guarantee_option);
// The same, of a state's row and the county's region row as a rating looked
// them up; no_column without a state row.
int b_value_column(const rated_state* state, const rating_region* area, int crop_number,
                   bool harvest_guarantee_option);
int whole_farm_column(const rated_state* state, const rating_region* area, int combination_code,
                      bool harvest_guarantee_option);
// The combination code of the crops of the whole-farm unit.
int whole_farm_combination_code(const per_crop<bool>& in_whole_farm);

// A coefficient of the state's single-crop table and of the whole-farm table
// it reads; 0 where the data set has no table.
double single_crop_b_value(const reference_data& data, int state_fips, int x_index, int column);
double whole_farm_b_value(const reference_data& data, int state_fips, int x_index, int column);
// A coefficient of a table a rating looked up once; 0 without one.
double b_value_in(const coefficient_table* table, int x_index, int column);
