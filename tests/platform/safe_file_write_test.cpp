#include "platform/safe_file_write.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

std::string read_file(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

void write_file(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class SafeFileWrite : public ::testing::Test {
protected:
    std::string path(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }
    QStringList names() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(SafeFileWrite, WhatIsAlreadyThereIsReplacedOnlyAsTheRuleSays) {
    const std::string written = "%PDF-1.7 new";
    struct existing_case {
        const char* name;
        std::optional<std::string> before; // nullopt: no file there
        existing_file rule;
        const char* refusal; // empty: written
    };
    const existing_case cases[] = {
        {"new", std::nullopt, existing_file::keep, ""},
        {"replaced", "old text", existing_file::replace, ""},
        {"kept", "old text", existing_file::keep, "it already exists and is left as it is"},
        {"pdf", "%PDF-1.4 old", existing_file::replace_pdf, ""},
        {"empty", "", existing_file::replace_pdf, ""},
        {"scenario", "[Settings]\nUnits Corn=1\n", existing_file::replace_pdf,
         "it is not a PDF file (a PDF starts with %PDF-) and is left as it is"},
        {"short", "%PD", existing_file::replace_pdf,
         "it is not a PDF file (a PDF starts with %PDF-) and is left as it is"},
    };
    for (const existing_case& c : cases) {
        if (c.before)
            write_file(path(c.name), *c.before);
        const std::optional<std::string> problem = write_file_safely(path(c.name), written, c.rule);
        if (*c.refusal) {
            EXPECT_EQ(problem, std::string(c.refusal)) << c.name;
            EXPECT_EQ(read_file(path(c.name)), *c.before) << c.name;
        } else {
            EXPECT_EQ(problem, std::nullopt) << c.name;
            EXPECT_EQ(read_file(path(c.name)), written) << c.name;
        }
    }
    // Nothing but the files themselves: no temporary file is left behind.
    EXPECT_EQ(names().size(), std::size(cases));
}

TEST_F(SafeFileWrite, WhatIsNotARegularFileIsNeverOpened) {
    // Opening a FIFO to write would block until a reader came.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("folder"))));
    for (const existing_file rule :
         {existing_file::replace, existing_file::replace_pdf, existing_file::keep}) {
        EXPECT_EQ(write_file_safely(path("pipe"), "text", rule), "is a FIFO, not a regular file");
        EXPECT_EQ(write_file_safely(path("folder"), "text", rule), "is a directory, not a regular file");
        EXPECT_EQ(write_file_safely("/dev/null", "text", rule), "is a device, not a regular file");
    }
    struct stat info {};
    ASSERT_EQ(::stat(path("pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(write_file_safely(path("missing/file"), "text", existing_file::replace),
              "No such file or directory");
}

// A small file system of the test's own that fills up for real.
TEST_F(SafeFileWrite, AFullDiskLeavesTheOldFileAndSaysWhy) {
    const std::string disk = path("disk");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(disk)));
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a full disk needs a tmpfs mount (root with mount permission)";
    const std::string file = disk + "/quote.pdf";
    write_file(file, "%PDF-1.4 the quote as it was");
    const std::optional<std::string> problem =
        write_file_safely(file, std::string(128 * 1024, 'x'), existing_file::replace_pdf);
    const std::string after = read_file(file);
    const QStringList left = QDir(QString::fromStdString(disk)).entryList(QDir::Files | QDir::Hidden);
    ::umount2(disk.c_str(), MNT_DETACH);
    EXPECT_EQ(problem, "No space left on device");
    EXPECT_EQ(after, "%PDF-1.4 the quote as it was");
    EXPECT_EQ(left, QStringList{"quote.pdf"});
}

} // namespace
