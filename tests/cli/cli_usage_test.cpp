/*
 * Tests the command line's handling of usage: malformed invocations, --help, --version and a
 * scenario path that cannot be read. Each test runs the program in a fresh workspace and checks
 * the exit status and what goes to stdout and stderr: 2 with a message and the usage for bad
 * arguments, 1 naming the file for an unreadable scenario, and 0 with stdout only for help and
 * version.
 */
#include "scenarios.h"
#include "zavo_run.h"

#include <gtest/gtest.h>

namespace {

using namespace zavo_test;

TEST(ZavoUsage, UsageErrorsExitTwoWithAMessageAndTheUsage) {
    // Each case is a whole argument list: the empty list, an unknown command, missing,
    // out-of-range or non-numeric arguments, extra arguments, and options given without their
    // value or without a command.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"crop"},
        {"crop", "8"},
        {"crop", "0"},
        {"crop", "one"},
        {"crop", "1", "2"},
        {"copy"},
        {"copy", "crop"},
        {"copy", "page"},
        {"test", "1"},
        {"test", "1", "64"},
        {"whole-farm", "extra"},
        {"--scenario"},
        {"--data", "d"},
    };
    workspace space;
    for (const std::vector<std::string>& arguments : cases) {
        const run_result result = space.run(arguments);
        std::string shown;
        // The joined arguments only label a failing case in the test output.
        for (const std::string& a : arguments)
            shown += a + " ";
        EXPECT_EQ(result.exit_status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        // stderr must begin with "zavo: "; the usage text may follow anywhere after it.
        EXPECT_EQ(result.err.rfind("zavo: ", 0), 0u) << shown << result.err;
        EXPECT_NE(result.err.find("usage: zavo"), std::string::npos) << shown;
    }
}

TEST(ZavoUsage, HelpExplainsEveryCommand) {
    workspace space;
    const run_result result = space.run({"--help"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err, "");
    for (const char* word : {"--data", "--scenario", "crop N", "whole-farm", "copy crop N", "copy whole-farm",
                             "test FIRST LAST", "acreage-loop", "b-values", "data-check", "Exit status"})
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
}

TEST(ZavoUsage, VersionIsTheProjectVersion) {
    workspace space;
    const run_result result = space.run({"--version"});
    EXPECT_EQ(result.exit_status, 0);
    // The version comes from the ZAVO_PROJECT_VERSION macro, printed after "zavo " on a line of
    // its own.
    EXPECT_EQ(result.out, std::string("zavo ") + ZAVO_PROJECT_VERSION + "\n");
    EXPECT_EQ(result.err, "");
}

TEST(ZavoUsage, UnreadableScenarioExitsOneNamingTheFile) {
    workspace space;
    const run_result missing = space.run({"--scenario", "missing.ini", "crop", "1"});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("missing.ini"), std::string::npos) << missing.err;

    // Writing a file inside folder.ini makes folder.ini a directory, so the scenario path exists
    // but cannot be read as a file.
    space.write("folder.ini/placeholder", "");
    const run_result folder = space.run({"--scenario", "folder.ini", "whole-farm"});
    EXPECT_EQ(folder.exit_status, 1);
    EXPECT_NE(folder.err.find("folder.ini"), std::string::npos) << folder.err;
}

} // namespace
