#pragma once

#include <string>
#include <vector>

struct reference_data;

// Writes counties.tsv, single_crop_b_values.tsv and whole_farm_b_values.tsv
// into `directory`, creating it if needed. Never replaces a file that is
// already there. Each file is written whole or not at all, and when one
// cannot be written the ones written before it are removed again, so the
// directory never holds part of a set. Returns the faults, each with the
// system's reason; empty when all three were written.
std::vector<std::string> write_reference_directory(const reference_data& data, const std::string& directory);
