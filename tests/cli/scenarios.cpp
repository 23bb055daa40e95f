/*
 * Builds scenario text and fixture data directories for the command-line tests. settings_file
 * turns "key=value" strings into a [Settings] section; the worked-unit and whole-farm lists supply
 * those strings. The two data writers fill a directory under a workspace and return its name
 * relative to the workspace root, or an empty string on failure.
 */
#include "scenarios.h"

#include "zavo_run.h"

#include "support/data_directory.h"

namespace zavo_test {

// Each value is split at its first '='. Only the key part is escaped, while the '=' and the value
// are appended unchanged; with `escaped`, "Price Corn=4" becomes "Price%20Corn=4".
std::string settings_file(const std::vector<std::string>& values, bool escaped) {
    std::string text = "[Settings]\n";
    for (const std::string& value : values) {
        const std::size_t equals = value.find('=');
        std::string key = value.substr(0, equals);
        // Blanks are replaced one at a time. Searching again from the start is sound because "%20"
        // holds no blank.
        if (escaped)
            for (std::size_t blank; (blank = key.find(' ')) != std::string::npos;)
                key.replace(blank, 1, "%20");
        text += key + value.substr(equals) + "\n";
    }
    return text;
}

std::vector<std::string> worked_unit_values() {
    return {"State FIPS=17",
            "County FIPS=1",
            "Units Corn=1",
            "Coverage 1=75",
            "Optional Units 1 01=0",
            "APH Rate 1 01=0.050000",
            "Crop Acres 1 01=100.000000",
            "County Yield 1 01=116.000000",
            "APH Yield 1 01=120.000000",
            "Crop Share 1 01=1.000000"};
}

std::vector<std::string> whole_farm_example_values() {
    return {"State FIPS=17",
            "County FIPS=1",
            "Units Corn=2",
            "APH Rate 1 01=0.050000",
            "Crop Acres 1 01=100.000000",
            "County Yield 1 01=116.000000",
            "APH Yield 1 01=120.000000",
            "Crop Share 1 01=1.000000",
            "APH Rate 1 02=0.040000",
            "Crop Acres 1 02=50.000000",
            "County Yield 1 02=116.000000",
            "APH Yield 1 02=140.000000",
            "Crop Share 1 02=0.500000",
            "Units Soybeans=1",
            "APH Rate 2 01=0.060000",
            "Crop Acres 2 01=80.000000",
            "County Yield 2 01=38.000000",
            "APH Yield 2 01=40.000000",
            "Crop Share 2 01=1.000000",
            "Whole Farm Coverage=70"};
}

std::string write_fixture_data(const workspace& space) {
    test_data::data_files files = test_data::illinois_tables();
    files.counties =
        test_data::with_county_yields(files.counties, 8, 8001, {"100", "30", "35", "0", "0", "0", "40"});
    // An empty county list means the state 8, county 8001 row was not there. The empty return lets
    // the caller's setup fail at once.
    if (files.counties.empty() || !test_data::write_data_directory(space.path() / "data", files))
        return {};
    // The name is relative because every run first changes into the workspace root.
    return "data";
}

std::string write_missing_tables_data(const workspace& space) {
    return test_data::write_data_directory(space.path() / "sparse", test_data::missing_tables()) ? "sparse"
                                                                                                 : "";
}

} // namespace zavo_test
