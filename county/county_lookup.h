#pragma once

#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"

#include <array>
#include <string>

// Lookups on a data set's county tables. None reports an error: each answers
// with a neutral value (-1, 0, empty, false) for an unknown state or county.

// Rows of the state's county list, the one list the main form, the Test dialog,
// the county questions and the data check read: the state's county count, but
// never more rows than the data set holds; 0 for a state that is not rated.
int county_row_count(const reference_data& data, int state_fips);
int find_county_row(const reference_data& data, int state_fips, int county_fips);
int county_fips_at(const reference_data& data, int state_fips, int row);
std::string county_name(const reference_data& data, int state_fips, int county_fips);

struct county_values {
    region area = region::none; // the county's rating region in Minnesota and South Dakota
    per_crop<double> county_yield{};
};
county_values lookup_county_values(const reference_data& data, int state_fips, int county_fips);

bool high_coverage_offered(const reference_data& data, int state_fips, int county_fips, int crop_number);
