// Damaged or hostile reference files: each is refused with its name and line,
// never read as a valid data set without a word.
#include "county/reference_parser.h"
#include "support/source_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Prefix written before each file's text in the byte-order-mark test.
const std::string bom = "\xEF\xBB\xBF";

// A temporary folder holding copies of the three shipped reference files, so each test damages
// only the file it rewrites. It is removed on destruction.
class scratch_directory {
public:
    // One folder per test and process: the tests may run side by side.
    scratch_directory()
        : path_(std::filesystem::temp_directory_path() /
                ("zavo_damaged_reference_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()))) {
        // Any folder left under the same name is cleared first, so no stale file reaches the load.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        for (std::string_view name : {counties_file_name, single_crop_file_name, whole_farm_file_name})
            write(name, test_source::read_data_file(name));
    }
    ~scratch_directory() { std::filesystem::remove_all(path_); }
    void write(std::string_view name, const std::string& text) const {
        // Binary mode keeps line ends exactly as given, which the CR case needs, and trunc
        // replaces the whole copy.
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << text;
    }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }
    reference_load_result load() const { return load_reference_directory(path_.string()); }

private:
    std::filesystem::path path_;
};

TEST(ReferenceDamagedFiles, BareCrLineEndsAndCutOffHeadersAreRefusedWithFileAndLine) {
    std::string single_crop = test_source::read_data_file(single_crop_file_name);
    std::string cr_only = single_crop;
    // Every LF becomes CR, so the very first line already ends in CR alone.
    for (char& c : cr_only)
        if (c == '\n')
            c = '\r';
    const std::string header = single_crop.substr(0, single_crop.find('\n') + 20); // inside line 2

    struct damage {
        std::string text;
        std::string fault;
    };
    const damage cases[] = {
        {cr_only, "single_crop_b_values.tsv:1: a line ends in CR alone; lines must end in LF or CR LF"},
        {header, "single_crop_b_values.tsv:2: the file ends inside a line before its first record"},
    };
    for (const damage& d : cases) {
        // A fresh directory per case keeps one damage from reaching the next load.
        scratch_directory directory;
        directory.write(single_crop_file_name, d.text);
        const reference_load_result result = directory.load();
        EXPECT_FALSE(result.data.has_value());
        EXPECT_EQ(result.errors, std::vector<std::string>{d.fault});
    }
}

TEST(ReferenceDamagedFiles, ByteOrderMarkIsAcceptedInEveryFileAndCommentsAloneStillMeanNoTable) {
    scratch_directory directory;
    for (std::string_view name : {counties_file_name, single_crop_file_name, whole_farm_file_name})
        directory.write(name, bom + test_source::read_data_file(name));
    const reference_load_result result = directory.load();
    ASSERT_TRUE(result.ok()) << result.errors.front();
    const reference_load_result plain = load_reference_directory(std::string(ZAVO_SOURCE_DIR) + "/data");
    ASSERT_TRUE(plain.ok());
    // Equal counts and values with an unmarked load show the mark changes no data.
    EXPECT_EQ(result.data->counties[0].size(), plain.data->counties[0].size());
    EXPECT_EQ(result.data->single_crop[0].values, plain.data->single_crop[0].values);
    // The supplied whole-farm file holds only its header: no table, no fault.
    EXPECT_EQ(result.data->whole_farm[0].values, plain.data->whole_farm[0].values);
}

TEST(ReferenceDamagedFiles, GarbageFileReportsAScreenfulOfFaultsAndTheRest) {
    scratch_directory directory;
    std::string garbage;
    // With one fault per line, 500 faults less the 480 not shown leaves max_faults_per_file
    // listed, plus a closing summary.
    for (int line = 0; line < 500; ++line)
        garbage += "x\ty\n";
    directory.write(single_crop_file_name, garbage);
    const reference_load_result result = directory.load();
    ASSERT_EQ(result.errors.size(), static_cast<std::size_t>(max_faults_per_file) + 1);
    EXPECT_EQ(result.errors.front(), "single_crop_b_values.tsv:1: field 1 (state): not a whole number: 'x'");
    EXPECT_EQ(result.errors.back(), "single_crop_b_values.tsv: 480 more faults not shown");
}

TEST(ReferenceDamagedFiles, HugeAndNonRegularFilesAreRefusedUnread) {
    scratch_directory directory;
    // One byte over the limit: 16777216 + 1 gives the 16777217 in the message.
    std::filesystem::resize_file(directory.file(counties_file_name), max_reference_file_bytes + 1);
    std::filesystem::remove(directory.file(whole_farm_file_name));
    // The whole-farm file becomes a FIFO, which must be refused by its type before any open.
    ASSERT_EQ(::mkfifo(directory.file(whole_farm_file_name).c_str(), 0600), 0);
    const reference_load_result result = directory.load(); // a FIFO opened for reading would block here
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0], "counties.tsv: cannot read " + directory.file(counties_file_name).string() +
                                    ": larger than 16 MiB (16777217 bytes)");
    EXPECT_EQ(result.errors[1], "whole_farm_b_values.tsv: cannot read " +
                                    directory.file(whole_farm_file_name).string() +
                                    ": is a FIFO, not a regular file");
}

} // namespace
