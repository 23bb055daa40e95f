#pragma once

// Rating data directories that tool and widget tests write for themselves, so
// every table a test needs, and every table it needs to be missing, is stated
// in the test rather than taken from what the repository happens to ship.

#include "support/source_files.h"
#include "support/text_lines.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace test_data {

// The three files of a rating data directory.
struct data_files {
    std::string counties;
    std::string single_crop;
    std::string whole_farm;
};

// The lines of a counties or B-value text whose first field is the state;
// comment lines are kept.
inline std::string lines_of_state(const std::string& table, int state_fips) {
    const std::string prefix = std::to_string(state_fips) + "\t";
    std::istringstream in(table);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("#") || line.starts_with(prefix))
            kept += line + "\n";
    return kept;
}

// The counties text with the seven yields (fields 4 to 10, crop order) of one
// county replaced, or of every county of the state when `county_fips` is 0;
// empty when the text has no such county.
inline std::string with_county_yields(const std::string& counties, int state_fips, int county_fips,
                                      const std::array<const char*, 7>& yields) {
    std::istringstream in(counties);
    std::string out;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields = test_text::fields(line);
        if (!line.starts_with("#") && fields.size() >= 10 && fields[0] == std::to_string(state_fips) &&
            (county_fips == 0 || fields[1] == std::to_string(county_fips))) {
            for (std::size_t crop = 0; crop < yields.size(); ++crop)
                fields[3 + crop] = yields[crop];
            line = fields[0];
            for (std::size_t i = 1; i < fields.size(); ++i)
                line += "\t" + fields[i];
            found = true;
        }
        out += line + "\n";
    }
    return found ? out : std::string();
}

// The counties text with no county of the state carrying a yield.
inline std::string without_state_yields(const std::string& counties, int state_fips) {
    return with_county_yields(counties, state_fips, 0, {"0", "0", "0", "0", "0", "0", "0"});
}

// A made-up Illinois whole-farm table (state 17, read by Indiana too) holding
// only the constant terms that the worked Corn and Soybeans example sums to.
inline std::string illinois_whole_farm_table() {
    std::string text = "# made-up test table\n";
    for (int i = 0; i < 330; ++i)
        text += "17\t" + std::to_string(i) + (i == 0 ? "\t0.043915946\t0.062606877\n" : "\t0\t0\n");
    return text;
}

// The supplied counties, the reference Illinois single-crop table and no other
// single-crop table, and the made-up Illinois whole-farm table and no other.
inline data_files illinois_tables() {
    return {test_source::read_data_file("counties.tsv"),
            lines_of_state(test_source::read_data_file("single_crop_b_values.tsv"), 17),
            illinois_whole_farm_table()};
}

// Data that lacks tables on purpose: the supplied counties with Minnesota's
// yields in 5 Becker only (Corn 90, Soybeans 25, Spring Wheat 37), the reference
// Illinois single-crop table and no other, and no whole-farm table at all.
inline data_files missing_tables() {
    data_files files = illinois_tables();
    files.counties = with_county_yields(without_state_yields(files.counties, 27), 27, 5,
                                        {"90", "25", "37", "0", "0", "0", "0"});
    files.whole_farm = "# no whole-farm table\n";
    return files;
}

// Writes the three files into the directory, made as needed; false when a
// file cannot be written.
inline bool write_data_directory(const std::filesystem::path& directory, const data_files& files) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    bool written = !error;
    for (const auto& [name, text] : {std::pair{"counties.tsv", &files.counties},
                                     std::pair{"single_crop_b_values.tsv", &files.single_crop},
                                     std::pair{"whole_farm_b_values.tsv", &files.whole_farm}}) {
        std::ofstream out(directory / name, std::ios::binary);
        out << *text;
        written = written && static_cast<bool>(out.flush());
    }
    return written;
}

} // namespace test_data
