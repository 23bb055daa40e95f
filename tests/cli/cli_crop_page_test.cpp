/*
 * Runs the `crop` command and its `copy` listing against the worked scenario and checks the exact
 * text printed. Each test builds a fresh `workspace`, writes a settings file from
 * `worked_unit_values()` plus any extra values, runs the tool, and compares the output line by
 * line. The page is nine lines: the unit's row, six rows for the other units, and two closing
 * lines.
 */
#include "scenarios.h"
#include "zavo_run.h"

#include <gtest/gtest.h>

namespace {

using namespace zavo_test;

// Units 2 to 7 have no inputs in the worked scenario, so each prints only its index and five empty
// tab-separated fields.
const char* const empty_rows[] = {"2\t\t\t\t\t", "3\t\t\t\t\t", "4\t\t\t\t\t",
                                  "5\t\t\t\t\t", "6\t\t\t\t\t", "7\t\t\t\t\t"};

TEST(ZavoCropPage, PrintsTheWorkedRowForEachScenarioVariant) {
    // `extra_values` are appended after the worked values so they override them; `escaped_keys` is
    // passed as the second argument of `settings_file`.
    struct variant {
        const char* name;
        std::vector<std::string> extra_values;
        bool escaped_keys;
        const char* row;
    };
    const variant variants[] = {
        {"basic unit", {}, false, "1\t252.00\t16.33\t1,633\t898\t735"},
        {"keys as QSettings writes them", {}, true, "1\t252.00\t16.33\t1,633\t898\t735"},
        {"optional unit", {"Optional Units 1 01=1"}, false, "1\t252.00\t16.33\t1,796\t988\t808"},
        {"prevented planting +5%",
         {"Prevented Planting Select 1=1"},
         false,
         "1\t252.00\t16.66\t1,666\t916\t750"},
    };
    for (const variant& v : variants) {
        // A new workspace per variant keeps one variant's files from reaching the next.
        workspace space;
        std::vector<std::string> values = worked_unit_values();
        values.insert(values.end(), v.extra_values.begin(), v.extra_values.end());
        space.write("worked.ini", settings_file(values, v.escaped_keys));

        const run_result result = space.run({"--scenario", "worked.ini", "crop", "1"});
        EXPECT_EQ(result.exit_status, 0) << v.name;
        EXPECT_EQ(result.err, "") << v.name;
        const std::vector<std::string> lines = lines_of(result.out);
        ASSERT_EQ(lines.size(), 9u) << v.name;
        // In each expected row the sixth field is the fourth less the fifth: 1,633 - 898 = 735 and
        // 1,796 - 988 = 808.
        EXPECT_EQ(lines[0], v.row) << v.name;
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(lines[1 + k], empty_rows[k]) << v.name;
        // Only the start of this line and one fragment are pinned, so the rest of it can change
        // without failing the test.
        EXPECT_EQ(lines[7].rfind("CtyYld=116.000000 ppfactc=", 0), 0u) << lines[7];
        EXPECT_NE(lines[7].find(" Premium1=0.064800 Ent Prem="), std::string::npos) << lines[7];
        EXPECT_EQ(lines[8], "aph_bar=0.045000 yldbar=120.000000 sub=0.000000") << v.name;
    }
}

// Crop 2 has no units in the worked values: all seven rows are empty, a blank line stands in for
// the rate line, and every figure in the last line is zero.
TEST(ZavoCropPage, CropWithoutUnitsHasEmptyRowsAndNoRateLine) {
    workspace space;
    space.write("worked.ini", settings_file(worked_unit_values()));
    const run_result result = space.run({"--scenario", "worked.ini", "crop", "2"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.out,
              "1\t\t\t\t\t\n2\t\t\t\t\t\n3\t\t\t\t\t\n4\t\t\t\t\t\n5\t\t\t\t\t\n6\t\t\t\t\t\n7\t\t\t\t\t\n"
              "\naph_bar=0.000000 yldbar=0.000000 sub=0.000000\n");
}

// Without `--scenario` the tool reads the stored settings under the workspace's `config` folder,
// written here with escaped keys.
TEST(ZavoCropPage, ReadsTheUsersStoredSettingsWithoutAScenario) {
    workspace space;
    space.write("config/Tolvan/Zavo Calculator 2002.conf", settings_file(worked_unit_values(), true));
    const run_result result = space.run({"crop", "1"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(lines_of(result.out).at(0), "1\t252.00\t16.33\t1,633\t898\t735");
}

TEST(ZavoCropPage, CopyPrintsTheRatingListingWithCrLf) {
    workspace space;
    space.write("worked.ini", settings_file(worked_unit_values()));
    const run_result result = space.run({"--scenario", "worked.ini", "copy", "crop", "1"});
    EXPECT_EQ(result.exit_status, 0);
    // Each row's fourth field is X times B, and Sum adds it to the row before: 0.045 ×
    // 0.756389975548 = 0.034037549, then -0.077270001 + 0.034037549 = -0.043232452.
    EXPECT_EQ(result.out.rfind("Index\tX\tB\tX*B\tSum\r\n"
                               "1\t1.000000000000\t-0.077270001173\t-0.077270001000\t-0.077270001000\r\n"
                               "2\t0.045000000000\t0.756389975548\t0.034037549000\t-0.043232452000\r\n",
                               0),
              0u);
    EXPECT_NE(result.out.find("\r\n15\t0.206896551724\t-0.012489999644\t-0.002584138000\t0.064845097000\r\n"),
              std::string::npos);
    // Every line feed belongs to a CR LF.
    for (std::size_t at = result.out.find('\n'); at != std::string::npos; at = result.out.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && result.out[at - 1] == '\r') << at;
}

} // namespace
