#pragma once

#include <string>

struct reference_data;

// A readable summary of a reference data set: for each rated state its
// counties, how many carry yields, and which coefficient tables are present.
std::string data_check_text(const reference_data& data, const std::string& source);

// One state's summary line and the layout of its single-crop and whole-farm
// columns, with the labels the listings use.
std::string state_layout_text(const reference_data& data, int state_fips);

// A state named by FIPS code, postal abbreviation or name (any case); 0 when
// the text names no rated state.
int rated_state_named(const std::string& text);
