#pragma once

#include "county/reference_data.h"

#include <array>
#include <string>

// Lookups on a data set's county tables. None reports an error: each answers
// with a neutral value (-1, 0, empty, false) for an unknown state or county.

int find_county_row(const reference_data& data, int state_fips, int county_fips);
int county_fips_at(const reference_data& data, int state_fips, int row);
std::string county_name(const reference_data& data, int state_fips, int county_fips);

struct county_values {
    bool sd_east = false;
    bool mn_north = false;
    std::array<double, 7> county_yield{};
};
county_values lookup_county_values(const reference_data& data, int state_fips, int county_fips);

bool high_coverage_offered(const reference_data& data, int state_fips, int county_fips, int crop_number);
