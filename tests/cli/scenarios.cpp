#include "scenarios.h"

#include "zavo_run.h"

namespace zavo_test {

std::string settings_file(const std::vector<std::string>& values, bool escaped) {
    std::string text = "[Settings]\n";
    for (const std::string& value : values) {
        const std::size_t equals = value.find('=');
        std::string key = value.substr(0, equals);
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
    std::string counties = read_source_file("data/counties.tsv");
    const std::string adams = "8\t8001\tAdams\t0\t0\t0\t0\t0\t0\t0\t";
    const std::size_t at = counties.find("\n" + adams);
    if (at == std::string::npos)
        return {};
    counties.replace(at + 1, adams.size(), "8\t8001\tAdams\t100\t30\t35\t0\t0\t0\t40\t");

    std::string whole_farm = "# made-up test table\n";
    for (int i = 0; i < 330; ++i)
        whole_farm += "17\t" + std::to_string(i) + (i == 0 ? "\t0.043915946\t0.062606877\n" : "\t0\t0\n");

    space.write("data/counties.tsv", counties);
    space.write("data/single_crop_b_values.tsv", read_source_file("data/single_crop_b_values.tsv"));
    space.write("data/whole_farm_b_values.tsv", whole_farm);
    return "data";
}

} // namespace zavo_test
