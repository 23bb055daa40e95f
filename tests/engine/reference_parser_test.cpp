/*
 * Tests the reference-data parser. The shipped data directory must load and equal
 * builtin_reference_data. County and B-value texts are parsed by parse_counties,
 * parse_single_crop_b_values, parse_whole_farm_b_values or parse_reference_texts into a
 * reference_data plus a list of fault texts. Most county tests copy the shipped counties text,
 * replace or move lines, and expect exact messages naming file, line and field, while B-value
 * tests build tables with b_line and b_table. Shared whole-farm tables, float rounding, tolerated
 * layouts and faults spread across all files are covered too.
 */
#include "county/reference_parser.h"
#include "support/source_files.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Read once and cached for the run; callers copy its lines before editing them.
const std::string& shipped_counties() {
    static const std::string text = test_source::read_data_file(counties_file_name);
    return text;
}

using test_text::lines_of;

// Every line, the last included, gets a trailing LF.
std::string join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// 1-based line number of the first line starting with `prefix`.
int line_of(const std::vector<std::string>& lines, const std::string& prefix) {
    // rfind at position 0 matches only a line that begins with prefix.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i) + 1;
    // A missing prefix records a non-fatal failure and returns 0.
    ADD_FAILURE() << "no line starts with " << prefix;
    return 0;
}

// Each call parses into a fresh reference_data, so only the returned faults are seen.
std::vector<std::string> county_errors(const std::string& text) {
    reference_data data;
    std::vector<std::string> errors;
    parse_counties(text, counties_file_name, data, errors);
    return errors;
}

std::vector<std::string> single_crop_errors(const std::string& text, reference_data* into = nullptr) {
    reference_data data;
    std::vector<std::string> errors;
    // With into given, the parsed tables land there for inspection; otherwise they go to a local
    // that is dropped.
    parse_single_crop_b_values(text, single_crop_file_name, into ? *into : data, errors);
    return errors;
}

std::vector<std::string> whole_farm_errors(const std::string& text, reference_data* into = nullptr) {
    reference_data data;
    std::vector<std::string> errors;
    parse_whole_farm_b_values(text, whole_farm_file_name, into ? *into : data, errors);
    return errors;
}

// One B-value line: state, X index, then `columns` copies of `value`.
std::string b_line(int state, int x_index, int columns, const std::string& value = "0.5") {
    std::string line = std::to_string(state) + "\t" + std::to_string(x_index);
    for (int column = 0; column < columns; ++column)
        line += "\t" + value;
    return line + "\n";
}

std::string b_table(int state, int rows, int columns) {
    std::string text;
    // Rows 0..rows-1 in order, each with columns values of 0.5. So 15 rows make a complete
    // single-crop table and 330 a complete whole-farm one.
    for (int row = 0; row < rows; ++row)
        text += b_line(state, row, columns);
    return text;
}

} // namespace

// --- the shipped tables ---

TEST(ReferenceParser, ShippedDirectoryLoadsAndMatchesTheBuiltInTables) {
    const reference_load_result loaded = load_reference_directory(std::string(ZAVO_SOURCE_DIR) + "/data");
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front();
    ASSERT_TRUE(loaded.data.has_value());
    const reference_data& read = *loaded.data;
    const reference_data& built_in = builtin_reference_data();
    // Each state slot must agree field by field, including both tables' column counts and values.
    for (std::size_t slot = 0; slot < rated_state_count; ++slot) {
        ASSERT_EQ(read.counties[slot].size(), built_in.counties[slot].size()) << slot;
        for (std::size_t row = 0; row < read.counties[slot].size(); ++row) {
            const county_record& a = read.counties[slot][row];
            const county_record& b = built_in.counties[slot][row];
            EXPECT_EQ(a.county_fips, b.county_fips);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.county_yield, b.county_yield) << a.name;
            EXPECT_EQ(a.region_flag, b.region_flag) << a.name;
            EXPECT_EQ(a.high_coverage, b.high_coverage) << a.name;
        }
        EXPECT_EQ(read.single_crop[slot].columns, built_in.single_crop[slot].columns);
        EXPECT_EQ(read.single_crop[slot].values, built_in.single_crop[slot].values);
        EXPECT_EQ(read.whole_farm[slot].columns, built_in.whole_farm[slot].columns);
        EXPECT_EQ(read.whole_farm[slot].values, built_in.whole_farm[slot].values);
    }
}

TEST(ReferenceParser, WholeFarmTablesAreSharedByTheirOwningState) {
    reference_data data;
    const std::string text =
        "# a comment\n\n" + b_table(17, 330, 2) + b_table(21, 330, 2) + b_table(38, 330, 114);
    EXPECT_EQ(whole_farm_errors(text, &data), std::vector<std::string>{});
    // Indiana and Tennessee have no table of their own, only the same pointer as Illinois and
    // Kentucky.
    EXPECT_EQ(data.whole_farm_table(18), data.whole_farm_table(17));
    EXPECT_EQ(data.whole_farm_table(47), data.whole_farm_table(21));
    ASSERT_NE(data.whole_farm_table(38), nullptr);
    EXPECT_EQ(data.whole_farm_table(38)->columns, 114);
    EXPECT_EQ(data.whole_farm_table(38)->at(329, 113), 0.5);
    EXPECT_EQ(data.whole_farm_table(5), nullptr); // absent: no table, B values 0.0
}

TEST(ReferenceParser, ValuesAreTheNearestFloatOfTheirDecimalText) {
    // Just above the midpoint between 1 and the next float: through a double
    // it would round to the midpoint and then, by ties-to-even, down to 1.
    reference_data data;
    // 14 rows fill indexes 0..13, and the added line completes row 14 with a long decimal, a plain
    // decimal, exponent form and an integer.
    std::string text = b_table(17, 14, 4) + "17\t14\t1.0000000596046447753906251\t-0.07727\t1e-3\t3\n";
    ASSERT_EQ(single_crop_errors(text, &data), std::vector<std::string>{});
    const coefficient_table& table = *data.single_crop_table(17);
    EXPECT_EQ(table.at(14, 0), static_cast<double>(1.00000012f));
    // -0.07727 becomes its nearest float, so the widened double shows that float's exact value.
    EXPECT_EQ(table.at(14, 1), -0.07727000117301941);
    EXPECT_EQ(table.at(14, 2), static_cast<double>(0.001f));
    EXPECT_EQ(table.at(14, 3), 3.0);
}

TEST(ReferenceParser, CarriageReturnsCommentsAndBlankLinesAreSkipped) {
    // A comment, a line of spaces and a line holding a tab come first; none may raise a fault.
    std::string text = "# header\r\n   \r\n\t\n";
    for (const std::string& line : lines_of(shipped_counties()))
        text += line + "\r\n";
    EXPECT_EQ(county_errors(text), std::vector<std::string>{});
}

TEST(ReferenceParser, MissouriMayAlsoComeInPlainCodeOrder) {
    std::vector<std::string> lines = lines_of(shipped_counties());
    const int genevieve = line_of(lines, "29\t29186\t");
    const std::string moved = lines[static_cast<std::size_t>(genevieve - 1)];
    lines.erase(lines.begin() + (genevieve - 1));
    // The line is erased first, so line_of searches the shortened list and 29186 lands directly
    // before 29187, in plain ascending order.
    lines.insert(lines.begin() + (line_of(lines, "29\t29187\t") - 1), moved);
    EXPECT_EQ(county_errors(join_lines(lines)), std::vector<std::string>{});
}

// --- faults, each named by file, line and field ---

TEST(ReferenceParser, CountyFaultsNameFileLineAndField) {
    const std::vector<std::string> shipped = lines_of(shipped_counties());
    const int adams = line_of(shipped, "17\t1\tAdams\t");
    const int alexander = line_of(shipped, "17\t3\t");
    const int colorado = line_of(shipped, "8\t8001\t");
    const int illinois_last = line_of(shipped, "17\t203\t");
    // Prefix of every fault charged to the Adams line.
    const std::string at_adams = "counties.tsv:" + std::to_string(adams) + ": ";
    // Illinois's lines once the Adams line no longer counts for it.
    const std::string illinois_lines = "counties.tsv:" + std::to_string(alexander) + "-" +
                                       std::to_string(illinois_last) + ": Illinois (17): ";
    struct fault {
        int line;
        std::string replacement;
        std::vector<std::string> errors;
    };
    // A trailing tab counts as one more empty field, and a space-separated line reads as one field
    // with a hint. An unknown state or an empty line also leaves Illinois one county short,
    // reported over the Alexander..last range. Two bad fields on one line give two faults, and
    // 1e39 exceeds float's range.
    const std::vector<fault> faults{
        {adams,
         "17\t1\tAdams\tabc\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 4 (Corn yield): not a number: 'abc'"}},
        {adams,
         "17\t1\tAdams\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "17 fields, expected 18"}},
        {adams,
         "17\t1\tAdams\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t",
         {at_adams + "the line ends in a tab: 19 fields, expected 18"}},
        {adams,
         "17 1 Adams 116 37 0 0 0 0 0 0 0 0 0 0 0 0 0",
         {at_adams + "1 field, expected 18; fields are separated by tabs, not spaces"}},
        {adams,
         "99\t1\tAdams\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 1 (state): unknown state 99",
          illinois_lines + "101 counties, the state table has 102"}},
        {adams,
         "17\t17001\tAdams\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 2 (county code): 17001 is not in the code form xxx of Illinois (17)"}},
        {colorado,
         "8\t1\tAdams\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t1\t0\t0\t1\t0",
         {"counties.tsv:" + std::to_string(colorado) +
          ": field 2 (county code): 1 is not in the code form SSxxx of Colorado (8)"}},
        {adams,
         "17\t1\tAdams County, Illinois\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 3 (name): longer than 17 characters: 'Adams County, Illinois'"}},
        {adams,
         "17\t1\t\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 3 (name): empty"}},
        // Bytes next to a tab's: neither splits a field.
        {adams,
         "17\t1\t\x08"
         "Adams\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 3 (name): holds a control character"}},
        {adams, "17\t1\tAd\x89ms\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0", {}},
        {alexander,
         "17\t1\tAlexander\t90\t29\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {"counties.tsv:" + std::to_string(alexander) +
          ": field 2 (county code): 1 is listed twice for Illinois (17)"}},
        {alexander,
         "17\t0003\tAlexander\t90\t29\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {}}, // leading zeros read
        {adams,
         "17\t4\tAdams\t116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {"counties.tsv:" + std::to_string(alexander) +
          ": field 2 (county code): 3 follows 4; counties go in ascending code order"}},
        {adams,
         "17\t1\tAdams\t116\t37\t12\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams +
          "field 6 (Spring Wheat yield): Illinois (17) stores no Spring Wheat yields; expected 0"}},
        {adams,
         "17\t1\tAdams\t-116\t37\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 4 (Corn yield): negative"}},
        {adams,
         "17\t1\tAdams\tnan\t1e39\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 4 (Corn yield): not a number: 'nan'",
          at_adams + "field 5 (Soybeans yield): out of range: '1e39'"}},
        {adams,
         "17\t1\tAdams\t116\t37\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0",
         {at_adams + "field 11 (region flag): Illinois (17) has no regions; expected 0"}},
        {adams,
         "17\t1\tAdams\t116\t37\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0",
         {at_adams +
          "field 12 (Corn high-coverage flag): Illinois (17) keeps no per-county flag for Corn; expected 0"}},
        {colorado,
         "8\t8001\tAdams\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t1\t0\t0\t2\t0",
         {"counties.tsv:" + std::to_string(colorado) +
          ": field 17 (Barley high-coverage flag): not 0 or 1: '2'"}},
        {adams, "", {illinois_lines + "101 counties, the state table has 102"}},
    };
    // Each case swaps one line in a fresh copy and expects exactly its faults. An empty list marks
    // a change that must be accepted.
    for (const fault& f : faults) {
        std::vector<std::string> lines = shipped;
        lines[static_cast<std::size_t>(f.line - 1)] = f.replacement;
        EXPECT_EQ(county_errors(join_lines(lines)), f.errors) << f.replacement;
    }
}

TEST(ReferenceParser, CountyOrderFaults) {
    std::vector<std::string> lines = lines_of(shipped_counties());
    // Colorado moved after Illinois: the states leave the table's order.
    const int colorado_first = line_of(lines, "8\t");
    const int idaho_first = line_of(lines, "16\t");
    std::vector<std::string> colorado(lines.begin() + (colorado_first - 1),
                                      lines.begin() + (idaho_first - 1));
    lines.erase(lines.begin() + (colorado_first - 1), lines.begin() + (idaho_first - 1));
    const int indiana_first = line_of(lines, "18\t");
    // Colorado's block now sits before Indiana, after Illinois, so its first line takes line
    // indiana_first and the single fault names it.
    lines.insert(lines.begin() + (indiana_first - 1), colorado.begin(), colorado.end());
    const std::vector<std::string> errors = county_errors(join_lines(lines));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "counties.tsv:" + std::to_string(indiana_first) +
                  ": field 1 (state): Colorado (8) follows Illinois (17); states go in the state table's "
                  "order");

    // Only Missouri's two named counties may follow the rest.
    lines = lines_of(shipped_counties());
    const int wright = line_of(lines, "29\t29229\t");
    // Index wright - 2 is the line just above 29229.
    const std::string moved = lines[static_cast<std::size_t>(wright - 2)]; // 29227 Worth
    lines.erase(lines.begin() + (wright - 2));
    // line_of's 1-based number used as an index inserts right after the 29510 line.
    lines.insert(lines.begin() + (line_of(lines, "29\t29510\t")), moved);
    // The order fault is charged to the moved line at its new place.
    const int worth = line_of(lines, "29\t29227\t");
    EXPECT_EQ(
        county_errors(join_lines(lines)),
        std::vector<std::string>{"counties.tsv:" + std::to_string(worth) +
                                 ": field 2 (county code): 29227 follows 29510; counties go in ascending "
                                 "code order"});
}

TEST(ReferenceParser, BValueFaultsNameFileLineAndField) {
    struct fault {
        std::string text;
        std::vector<std::string> errors;
    };
    const std::string illinois = b_table(17, 15, 4);
    const std::vector<fault> faults{
        {illinois + b_line(17, 3, 5),
         {"single_crop_b_values.tsv:16: 7 fields, expected 6: Illinois (17) has 4 columns"}},
        {illinois + b_line(17, 3, 4),
         {"single_crop_b_values.tsv:16: field 2 (X index): X index 3 of Illinois (17) is already given on "
          "line 4"}},
        {illinois + b_line(17, 15, 4),
         {"single_crop_b_values.tsv:16: field 2 (X index): not a whole number in 0..14: '15'"}},
        {illinois + b_line(3, 0, 4), {"single_crop_b_values.tsv:16: field 1 (state): unknown state 3"}},
        {illinois + "17\n",
         {"single_crop_b_values.tsv:16: 1 field, expected the state, the X index and the values"}},
        {b_line(5, 0, 6) + illinois,
         {"single_crop_b_values.tsv:1: Arkansas (5): incomplete table: 1 of 15 X indexes given; missing "
          "1..14"}},
        {b_line(5, 0, 6) + b_line(5, 4, 6) + b_line(5, 14, 6),
         {"single_crop_b_values.tsv:1-3: Arkansas (5): incomplete table: 3 of 15 X indexes given; missing "
          "1..3, "
          "5..13"}},
        // A table's first fault alone is told: what follows it, and the row
        // it leaves missing, come from it.
        {b_table(17, 14, 4) + "17\t14\t1\tx\t2\t1e50\n",
         {"single_crop_b_values.tsv:15: field 4 (column 1): not a number: 'x'"}},
        {b_line(17, 0, 4) + b_line(17, 1, 3) + "17\t2\tx\n",
         {"single_crop_b_values.tsv:2: 5 fields, expected 6: Illinois (17) has 4 columns"}},
        {b_table(17, 14, 4) + "17\t14\t1\t2\t3\t4\t\n",
         {"single_crop_b_values.tsv:15: the line ends in a tab: 7 fields, expected 6: Illinois (17) has 4 "
          "columns"}},
        {b_table(17, 14, 4) + "17 14 1 2 3 4\n",
         {"single_crop_b_values.tsv:15: 1 field, expected the state, the X index and the values; fields are "
          "separated by tabs, not spaces"}},
        {b_table(17, 14, 4) + "17\t14 1 2 3 4\n",
         {"single_crop_b_values.tsv:15: 2 fields, expected 6: Illinois (17) has 4 columns; fields are "
          "separated by tabs, not spaces"}},
    };
    for (const fault& f : faults)
        EXPECT_EQ(single_crop_errors(f.text), f.errors)
            << f.text.substr(f.text.size() > 60 ? f.text.size() - 60 : 0);

    // Values for Indiana and Tennessee must sit under the owning state; each such line is its own
    // fault.
    EXPECT_EQ(
        whole_farm_errors(b_line(18, 0, 2) + b_line(47, 0, 2)),
        (std::vector<std::string>{
            "whole_farm_b_values.tsv:1: field 1 (state): Indiana (18) reads the table of Illinois (17); give "
            "its values under 17",
            "whole_farm_b_values.tsv:2: field 1 (state): Tennessee (47) reads the table of Kentucky (21); "
            "give "
            "its values under 21"}));
    // 329 rows cover indexes 0..328, so only 329 is missing.
    EXPECT_EQ(
        whole_farm_errors(b_table(38, 329, 114)),
        std::vector<std::string>{"whole_farm_b_values.tsv:1-329: North Dakota (38): incomplete table: 329 of "
                                 "330 X indexes given; missing 329"});
    // 80 values plus state and index make 82 fields against 114 + 2.
    EXPECT_EQ(
        whole_farm_errors(b_line(38, 0, 80)),
        (std::vector<std::string>{"whole_farm_b_values.tsv:1: 82 fields, expected 116: North Dakota (38) has "
                                  "114 columns"}));
}

TEST(ReferenceParser, EveryFaultOfEveryFileIsReportedAndNoDataIsGiven) {
    std::vector<std::string> lines = lines_of(shipped_counties());
    // An extra field on both the Adams and Alexander lines gives two county faults.
    lines[static_cast<std::size_t>(line_of(lines, "17\t1\t") - 1)] += "\textra";
    lines[static_cast<std::size_t>(line_of(lines, "17\t3\t") - 1)] += "\textra";
    const reference_load_result result =
        parse_reference_texts(join_lines(lines), b_line(5, 0, 6), b_line(18, 0, 2));
    // Faults from all three texts come back in file order, and no data is given once any file
    // fails.
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.data.has_value());
    ASSERT_EQ(result.errors.size(), 4u);
    EXPECT_EQ(result.errors[0].rfind("counties.tsv:", 0), 0u);
    EXPECT_EQ(result.errors[1].rfind("counties.tsv:", 0), 0u);
    EXPECT_EQ(result.errors[2].rfind("single_crop_b_values.tsv:1: Arkansas (5): incomplete table", 0), 0u);
    EXPECT_EQ(result.errors[3].rfind("whole_farm_b_values.tsv:1: field 1 (state): Indiana (18)", 0), 0u);
}

TEST(ReferenceParser, MissingDirectoryFilesAreFaults) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "zavo_reference_parser_test";
    std::filesystem::remove_all(directory);
    // A folder under the whole-farm name and no single-crop file leave counties.tsv the only
    // readable file, so each of the other two gives one fault.
    std::filesystem::create_directories(directory / "whole_farm_b_values.tsv"); // a folder, not a file
    std::ofstream(directory / "counties.tsv") << shipped_counties();
    const reference_load_result result = load_reference_directory(directory.string());
    EXPECT_FALSE(result.data.has_value());
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0], "single_crop_b_values.tsv: cannot read " +
                                    (directory / "single_crop_b_values.tsv").string() +
                                    ": No such file or directory");
    EXPECT_EQ(result.errors[1], "whole_farm_b_values.tsv: cannot read " +
                                    (directory / "whole_farm_b_values.tsv").string() +
                                    ": is a directory, not a regular file");
    std::filesystem::remove_all(directory);
}
