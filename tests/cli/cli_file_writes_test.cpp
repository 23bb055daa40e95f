// What the tool writes and what it reads besides the scenario: the quote's
// PDF, the exported data, standard output, the files of a batch and the
// user's remembered settings. A failed write is never passed off as done, a
// file is never half replaced, and nothing there blocks on a FIFO.

#include "scenarios.h"
#include "zavo_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

using namespace zavo_test;
namespace fs = std::filesystem;

// Writes past a few kilobytes fail with "File too large" (the limit counts
// 512- or 1024-byte blocks, as the shell has it); the signal is ignored so
// the write itself reports the failure.
const std::string small_file_limit = "trap '' XFSZ; ulimit -f 8; ";
// Qt's font and platform caches of `quote` live until exit, which the
// sanitizer build's leak check would count.
const std::string quote_leaks_ignored = "ASAN_OPTIONS=detect_leaks=0 ";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in a folder, to see that no temporary file was left behind.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A scenario file one byte over the size any scenario may have.
std::string oversized_scenario() {
    std::string text = settings_file(worked_unit_values());
    text.resize(1024 * 1024 + 1, '\n');
    return text;
}

class ZavoQuoteFile : public ::testing::Test {
protected:
    workspace space;
    void SetUp() override { space.write("worked.ini", settings_file(worked_unit_values())); }
    run_result quote(const std::string& target, const std::string& before = "") const {
        return space.run_with({"--scenario", "worked.ini", "quote", "--pdf", target},
                              before + quote_leaks_ignored);
    }
};

TEST_F(ZavoQuoteFile, ReplacesOnlyAPdfAndNeverOpensWhatIsNotARegularFile) {
    const std::string scenario = read_file(space.path() / "worked.ini");
    space.write("notes.pdf", "my notes\n");
    space.write("empty.pdf", "");
    space.write("old.pdf", "%PDF-1.4\nan older quote\n");
    fs::create_directory(space.path() / "folder.pdf");
    ASSERT_EQ(::mkfifo((space.path() / "pipe.pdf").c_str(), 0600), 0);
    struct target {
        const char* file;
        const char* refusal; // empty: written
    };
    const target cases[] = {
        {"worked.ini", "zavo: cannot write worked.ini: it is not a PDF file (a PDF starts with %PDF-) and "
                       "is left as it is\n"},
        {"notes.pdf", "zavo: cannot write notes.pdf: it is not a PDF file (a PDF starts with %PDF-) and is "
                      "left as it is\n"},
        {"pipe.pdf", "zavo: cannot write pipe.pdf: is a FIFO, not a regular file\n"},
        {"folder.pdf", "zavo: cannot write folder.pdf: is a directory, not a regular file\n"},
        {"no/such/folder/quote.pdf",
         "zavo: cannot write no/such/folder/quote.pdf: No such file or directory\n"},
        {"old.pdf", ""},
        {"empty.pdf", ""},
        {"new.pdf", ""},
    };
    for (const target& t : cases) {
        const std::string before =
            fs::is_regular_file(space.path() / t.file) ? read_file(space.path() / t.file) : "";
        const run_result result = quote(t.file);
        EXPECT_EQ(result.err, t.refusal) << t.file;
        EXPECT_EQ(result.exit_status, *t.refusal ? 1 : 0) << t.file;
        if (*t.refusal && fs::is_regular_file(space.path() / t.file)) {
            EXPECT_EQ(read_file(space.path() / t.file), before) << t.file;
        } else if (!*t.refusal) {
            EXPECT_EQ(read_file(space.path() / t.file).rfind("%PDF-", 0), 0u) << t.file;
        }
    }
    EXPECT_EQ(read_file(space.path() / "worked.ini"), scenario);
    EXPECT_TRUE(fs::is_fifo(space.path() / "pipe.pdf"));
}

TEST_F(ZavoQuoteFile, AFailedWriteSaysWhyAndLeavesTheOldPdf) {
    const std::string old_pdf = "%PDF-1.4\nan older quote\n";
    space.write("out/quote.pdf", old_pdf);
    const run_result result = quote("out/quote.pdf", small_file_limit);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "zavo: cannot write out/quote.pdf: File too large\n");
    EXPECT_EQ(read_file(space.path() / "out/quote.pdf"), old_pdf);
    EXPECT_EQ(names_in(space.path() / "out"), std::vector<std::string>{"quote.pdf"}); // no temporary left
}

TEST(ZavoStandardOutput, AFailedWriteIsExitOneWithTheReason) {
    workspace space;
    space.write("worked.ini", settings_file(worked_unit_values()));
    const std::vector<std::string> commands[] = {
        {"--scenario", "worked.ini", "crop", "1"},
        {"--scenario", "worked.ini", "copy", "crop", "1"},
        {"batch", "worked.ini"},
        {"data-check"},
        {"--help"},
    };
    for (const std::vector<std::string>& command : commands) {
        const run_result full = space.run_with(command, "", "/dev/full");
        EXPECT_EQ(full.exit_status, 1) << command.front();
        EXPECT_NE(full.err.find("zavo: cannot write to standard output: No space left on device\n"),
                  std::string::npos)
            << full.err;
        // The same command writing where there is room succeeds.
        EXPECT_EQ(space.run(command).exit_status, 0) << command.front();
    }
    // A run that failed already keeps its own status.
    EXPECT_EQ(space.run_with({"--scenario", "absent.ini", "crop", "1"}, "", "/dev/full").exit_status, 1);
}

TEST(ZavoDataExport, AFailedWriteSaysWhyAndLeavesNoPartOfTheSet) {
    workspace space;
    const run_result result = space.run_with({"data-export", "exported"}, small_file_limit);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "zavo: cannot write exported/counties.tsv: File too large\n");
    EXPECT_TRUE(names_in(space.path() / "exported").empty());

    // A disk with room for the first two files only: they are removed again.
    const fs::path disk = space.path() / "disk";
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=68k") != 0)
        GTEST_SKIP() << "a full disk needs a tmpfs mount (root with mount permission)";
    const run_result full = space.run({"data-export", "disk/exported"});
    const std::vector<std::string> left = names_in(disk / "exported");
    ::umount2(disk.c_str(), MNT_DETACH);
    EXPECT_EQ(full.exit_status, 1);
    EXPECT_EQ(full.err,
              "zavo: cannot write disk/exported/whole_farm_b_values.tsv: No space left on device\n");
    EXPECT_TRUE(left.empty());
}

TEST(ZavoBatchFiles, FilesThatScenarioWouldRefuseAreSkippedWithTheirReason) {
    workspace space;
    space.write("worked.ini", settings_file(worked_unit_values()));
    space.write("notes.txt", "State FIPS=17\nmilk, eggs\n");
    space.write("big.ini", oversized_scenario());
    space.write("typo.ini", settings_file({"State FIPS=17", "Crop Acers 1 01=5"}));
    ASSERT_EQ(::mkfifo((space.path() / "pipe.ini").c_str(), 0600), 0);
    const run_result result =
        space.run({"batch", "notes.txt", "pipe.ini", "big.ini", "typo.ini", "worked.ini"});
    EXPECT_EQ(result.exit_status, 1);
    for (const char* reason : {"zavo: notes.txt is not a scenario file: it has no [Settings] line\n",
                               "zavo: cannot read pipe.ini: is a FIFO, not a regular file\n",
                               "zavo: cannot read big.ini: larger than 1 MiB (1048577 bytes)\n",
                               "zavo: warning: typo.ini: Crop Acers 1 01 = 5 is not a scenario value and is "
                               "ignored\n"})
        EXPECT_NE(result.err.find(reason), std::string::npos) << reason << result.err;
    for (const std::string& line : lines_of(result.out))
        EXPECT_TRUE(line.rfind("scenario\t", 0) == 0 || line.rfind("typo.ini\t", 0) == 0 ||
                    line.rfind("worked.ini\t", 0) == 0)
            << line;
    EXPECT_NE(result.out.find("worked.ini\t1\tCorn\tunits\t75\t"), std::string::npos) << result.out;
}

TEST(ZavoRememberedSettings, AFileThatFailsTheChecksIsNotReadAndLeftWhereItIs) {
    const std::string settings = "config/Tolvan/Zavo Calculator 2002.conf";
    workspace plain;
    const run_result defaults = plain.run({"crop", "1"});
    ASSERT_EQ(defaults.exit_status, 0);

    struct bad_file {
        const char* kind;
        const char* reason;
    };
    for (const bad_file& bad : {bad_file{"fifo", "is a FIFO, not a regular file"},
                                bad_file{"oversized", "larger than 1 MiB (1048577 bytes)"}}) {
        workspace space;
        const fs::path path = space.path() / settings;
        if (std::string(bad.kind) == "fifo") {
            fs::create_directories(path.parent_path());
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            space.write(settings, oversized_scenario());
        }
        const run_result result = space.run({"crop", "1"});
        EXPECT_EQ(result.exit_status, 0) << bad.kind;
        EXPECT_EQ(result.out, defaults.out) << bad.kind;
        EXPECT_EQ(result.err, "zavo: warning: cannot read " + path.string() + ": " + bad.reason +
                                  "; the remembered inputs are not used and the defaults apply\n");
        // The tool only reads the settings: the file stays for the app to set aside.
        EXPECT_TRUE(std::string(bad.kind) == "fifo" ? fs::is_fifo(path) : fs::is_regular_file(path));
    }
}

} // namespace
