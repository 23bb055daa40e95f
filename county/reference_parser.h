#pragma once

#include "county/reference_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads and checks the three supplied reference tables. The same code checks
// the built-in tables at build time and a directory given at run time.
//
// Each file is tab-separated text, one record a line; blank lines and lines
// starting with '#' are skipped; a UTF-8 byte-order mark may open the file. Values are read to the nearest
// 4-byte float. Faults read "file:line: what", "file:line: field N (name): what" or, for a
// whole table, "file:first-last: what". Each county line's faults are reported; of a
// coefficient table only its first fault, as the ones after it mostly follow from it.

inline constexpr std::string_view counties_file_name = "counties.tsv";
inline constexpr std::string_view single_crop_file_name = "single_crop_b_values.tsv";
inline constexpr std::string_view whole_farm_file_name = "whole_farm_b_values.tsv";

// A reference file is at most this large (the largest supplied one is a few
// dozen kilobytes); a larger one is refused unread.
inline constexpr std::uintmax_t max_reference_file_bytes = 16 * 1024 * 1024;

// A file's faults past the first screenful are counted, not listed.
inline constexpr int max_faults_per_file = 20;

struct reference_load_result {
    std::optional<reference_data> data; // set only when no fault was found
    std::vector<std::string> errors;    // the faults, file by file in line order

    bool ok() const { return errors.empty(); }
};

// Each parser fills its part of `into` and appends its faults to `errors`.
// `file_name` only labels the messages.
void parse_counties(std::string_view text, std::string_view file_name, reference_data& into,
                    std::vector<std::string>& errors);
void parse_single_crop_b_values(std::string_view text, std::string_view file_name, reference_data& into,
                                std::vector<std::string>& errors);
void parse_whole_farm_b_values(std::string_view text, std::string_view file_name, reference_data& into,
                               std::vector<std::string>& errors);

// The three texts of a complete data set.
reference_load_result parse_reference_texts(std::string_view counties, std::string_view single_crop_b_values,
                                            std::string_view whole_farm_b_values);

// counties.tsv, single_crop_b_values.tsv and whole_farm_b_values.tsv of a
// directory; a missing or unreadable file is a fault.
reference_load_result load_reference_directory(const std::string& directory);
