/*
 * Runs the whole-farm page, the clipboard listings and the data check against the fixture tables
 * that `write_fixture_data` puts in the workspace. The `ZavoOnDataDirectory` fixture writes those
 * tables and the whole-farm example scenario before each test. Its `run` puts `--data` and
 * `--scenario` before the command's own arguments. The tests check stdout and stderr exactly where
 * the layout matters, and also cover how rating messages are merged on stderr and how a bad data
 * directory makes the tool exit with status 1.
 */
#include "scenarios.h"
#include "zavo_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zavo_test;

class ZavoOnDataDirectory : public ::testing::Test {
protected:
    workspace space;
    // Holds the folder `write_fixture_data` returns; it is empty when the fixture lacks Colorado
    // 8001, and `SetUp` stops the test in that case.
    std::string data_dir;

    void SetUp() override {
        data_dir = write_fixture_data(space);
        ASSERT_FALSE(data_dir.empty()) << "Colorado 8001 not found in data/counties.tsv";
        space.write("example.ini", settings_file(whole_farm_example_values()));
    }
    // `command` is taken by value and appended after the fixed options, so callers pass only the
    // subcommand and its arguments.
    run_result run(std::vector<std::string> command) const {
        std::vector<std::string> arguments{"--data", data_dir, "--scenario", "example.ini"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return space.run(arguments);
    }
};

TEST_F(ZavoOnDataDirectory, WholeFarmPageShowsTheWorkedExample) {
    const run_result result = run({"whole-farm"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err, "");
    // The last field is the total less the subsidy: 1,160 - 685 = 475 for Corn, but the Whole Farm
    // 812 is not 475 + 321. The whole-farm row is rated separately, not summed, and its shares
    // 0.6727 and 0.3273 add to 1.
    EXPECT_EQ(result.out, "Corn\t225.68\t9.28\t1,160\t685\t475\n"
                          "Soybeans\t171.60\t9.80\t784\t463\t321\n"
                          "Spring Wheat\t0.00\t0.00\t\t0\t0\n"
                          "Canola\t0.00\t0.00\t\t0\t0\n"
                          "Sunflower\t0.00\t0.00\t\t0\t0\n"
                          "Barley\t0.00\t0.00\t\t0\t0\n"
                          "Winter Wheat\t0.00\t0.00\t\t0\t0\n"
                          "Whole Farm\t220.31\t9.67\t1,983\t1,171\t812\n"
                          "\n"
                          "0 covwf=70 subwf=0.000000 aph=0.043200,0.054000,0.000000 "
                          "per=0.672700,0.327300,0.000000 net=125.000000,80.000000,0.000000\n");
}

// One crop forms no whole-farm unit: its rate of 0 is no free coverage, so the
// page leaves the premiums empty and says why; the listing keeps the rate.
TEST_F(ZavoOnDataDirectory, WholeFarmUnitOfOneCropHasNoPremium) {
    // Each added "=0" comes after the example's values and so deselects every crop but Soybeans.
    std::vector<std::string> values = whole_farm_example_values();
    for (const char* crop : {"Corn", "Spring Wheat", "Canola", "Sunflower", "Barley", "Winter Wheat"})
        values.push_back(std::string("Crop Selected ") + crop + "=0");
    space.write("soybeans.ini", settings_file(values));
    const std::vector<std::string> on{"--data", data_dir, "--scenario", "soybeans.ini"};
    // A local runner is used because the fixture's `run` always names example.ini.
    const auto run_on = [&](std::vector<std::string> command) {
        std::vector<std::string> arguments = on;
        arguments.insert(arguments.end(), command.begin(), command.end());
        return space.run(arguments);
    };
    const std::string reason = "zavo: warning: the whole-farm unit needs two or more crops other than Winter "
                               "Wheat: whole-farm premiums cannot be rated\n";
    const run_result page = run_on({"whole-farm"});
    EXPECT_EQ(page.exit_status, 0);
    EXPECT_EQ(page.err, reason);
    EXPECT_EQ(lines_of(page.out).at(1), "Soybeans\t171.60\t9.80\t784\t463\t321");
    EXPECT_EQ(lines_of(page.out).at(7), "Whole Farm\t184.80\t\t\t\t");
    EXPECT_EQ(lines_of(page.out).at(8), ""); // no limited line

    // In JSON the unrated figures are `null` rather than empty text.
    const run_result json = run_on({"whole-farm", "--format", "json"});
    EXPECT_NE(
        json.out.find(R"({"row": "Whole Farm", "guarantee_per_acre": 184.80, "premium_per_acre": null, )"
                      R"("total_premium": null, "subsidy": null, "producer_premium": null})"),
        std::string::npos)
        << json.out;

    const run_result copy = run_on({"copy", "whole-farm"});
    EXPECT_EQ(copy.exit_status, 0);
    // The clipboard listing still prints the whole-farm base premium, as 0.000000.
    EXPECT_NE(copy.out.find("\r\nBase Premium Whole Farm\t0.000000\r\n"), std::string::npos) << copy.out;
}

TEST_F(ZavoOnDataDirectory, ClipboardTextsOfTheWholeFarmPage) {
    const run_result copy = run({"copy", "whole-farm"});
    EXPECT_EQ(copy.exit_status, 0);
    EXPECT_NE(copy.out.find("\r\nColumn Index\tPremium\r\n0\t0.043900\r\n"), std::string::npos);
    EXPECT_NE(copy.out.find("\r\nBase Premium Whole Farm\t9.670000\r\n"), std::string::npos);

    // The Test listing output begins with the state, the county and then the Corn enterprise row;
    // the whole-farm row appears later in it.
    const run_result test = run({"test", "48", "48"});
    EXPECT_EQ(test.exit_status, 0);
    EXPECT_EQ(
        test.out.rfind(
            "State FIPS\t17\r\nCounty\tAdams\r\n\t\tRR0000\r\nCorn Enterprise\tARG Minimum\t225.68\r\n", 0),
        0u);
    EXPECT_NE(test.out.find("\r\nWhole Farm\tARG Minimum\t204.58\r\n"), std::string::npos);

    const run_result loop = run({"acreage-loop"});
    EXPECT_EQ(loop.exit_status, 0);
    // The Acreage Loop text starts with a warning about a crop without units, yet the run still
    // exits 0.
    EXPECT_EQ(loop.out.rfind("WARNING, No unit provided for crop SpringWheat; using defaults.\r\n", 0), 0u);

    const run_result dump = run({"b-values"});
    EXPECT_EQ(dump.exit_status, 0);
    EXPECT_NE(dump.out.find("\r\n\t1\t2\r\n\tILRR0000\tILCC0000\r\n1\t0.0439159\t0.0626069\r\n"),
              std::string::npos);
    // Joining the four stderr texts checks that every one of them is empty in a single comparison.
    EXPECT_EQ(copy.err + test.err + loop.err + dump.err, "");
}

TEST_F(ZavoOnDataDirectory, RatingMessagesGoToStderrOncePerRunWithTheirCount) {
    // Corn, Soybeans and Spring Wheat in Colorado: no whole-farm column.
    space.write(
        "colorado.ini",
        settings_file({"State FIPS=8", "County FIPS=8001", "Units Corn=1", "Crop Acres 1 01=100",
                       "Crop Share 1 01=1", "Units Soybeans=1", "Crop Acres 2 01=100", "Crop Share 2 01=1",
                       "Units Spring Wheat=1", "Crop Acres 3 01=100", "Crop Share 3 01=1"}));
    // Colorado lacks both rating tables in the fixture, so the page still exits 0 but reports that
    // on stderr.
    const run_result page = space.run({"--data", data_dir, "--scenario", "colorado.ini", "whole-farm"});
    EXPECT_EQ(page.exit_status, 0);
    // The rating message, then what the fixture data lacks for Colorado.
    EXPECT_EQ(page.err,
              "Invalid b value index -1\n"
              "zavo: warning: no single-crop rating table for Colorado is loaded: premiums cannot be rated "
              "(--data DIR loads one)\n"
              "zavo: warning: no whole-farm rating table for Colorado is loaded: whole-farm premiums "
              "cannot be rated (--data DIR loads one)\n");

    const run_result copy =
        space.run({"--data", data_dir, "--scenario", "colorado.ini", "copy", "whole-farm"});
    EXPECT_EQ(copy.exit_status, 0);
    // Once for showing the page, three times for the Copy text: one run, one line.
    EXPECT_EQ(copy.err, "Invalid b value index -1 (occurred 4 times)\n");

    // The Acreage Loop Test meets the fault at every step of its loop.
    const run_result loop = space.run({"--data", data_dir, "--scenario", "colorado.ini", "acreage-loop"});
    EXPECT_EQ(loop.exit_status, 0);
    // However many loop steps meet the fault, stderr holds exactly one line for it, with its
    // count.
    EXPECT_TRUE(loop.err.starts_with("Invalid b value index -1 (occurred ")) << loop.err;
    EXPECT_EQ(std::count(loop.err.begin(), loop.err.end(), '\n'), 1) << loop.err;
}

TEST_F(ZavoOnDataDirectory, DataCheckSummarisesTheTables) {
    const run_result result = space.run({"--data", data_dir, "data-check"});
    EXPECT_EQ(result.exit_status, 0);
    // Returns the first output line that starts with the state name and a tab, or an empty string.
    // For a missing state `rfind` then gives npos and `ends_with` gives false, so the missing
    // state fails the checks.
    const auto line_of = [&result](const std::string& state) {
        for (const std::string& line : lines_of(result.out))
            if (line.rfind(state + "\t", 0) == 0)
                return line;
        return std::string();
    };
    // Yield counts follow the supplied tables; the B-value columns follow the files.
    EXPECT_EQ(line_of("Illinois").rfind("Illinois\t102\t", 0), 0u) << result.out;
    // The line's last two fields describe the two B-value tables: a column count, or "absent".
    EXPECT_TRUE(line_of("Illinois").ends_with("\t4 columns\t2 columns")) << result.out;
    EXPECT_TRUE(line_of("Indiana").ends_with("\tabsent\t2 columns")) << result.out; // reads Illinois's table
    EXPECT_TRUE(line_of("Colorado").ends_with("\tabsent\tabsent")) << result.out;
    EXPECT_NE(result.out.find("total\t1364\t"), std::string::npos);
}

TEST(ZavoDataDirectory, InvalidDirectoryExitsOneNamingFileAndLine) {
    workspace space;
    // A folder that does not exist fails before anything is printed, and the message names the
    // first file the tool looks for.
    const run_result missing = space.run({"--data", "nowhere", "crop", "1"});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("counties.tsv"), std::string::npos) << missing.err;

    const std::string data_dir = write_fixture_data(space);
    // The bad line is the second in the file, after the comment, so the error gives the file name
    // with ":2:" and line numbers count from 1 including comment lines.
    space.write(data_dir + "/whole_farm_b_values.tsv", "# one bad line\n17\t400\t0\t0\n");
    const run_result bad = space.run({"--data", data_dir, "whole-farm"});
    EXPECT_EQ(bad.exit_status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("whole_farm_b_values.tsv:2:"), std::string::npos) << bad.err;
}

} // namespace
