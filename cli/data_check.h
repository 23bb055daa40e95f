#pragma once

#include <string>

struct reference_data;

// A readable summary of a reference data set: for each rated state its
// counties, how many carry yields, and which coefficient tables are present.
std::string data_check_text(const reference_data& data, const std::string& source);
