// `zavo quote` prints the details of the scenario's [Quote] group.

#include "scenarios.h"
#include "zavo_run.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace zavo_test;

TEST(ZavoQuoteDetails, TheScenariosQuoteGroupHeadsEveryPage) {
    workspace space;
    const std::string data_dir = write_fixture_data(space);
    ASSERT_FALSE(data_dir.empty());
    space.write("farm.ini", settings_file(whole_farm_example_values()) +
                                "\n[Quote]\nInsured=Ada Lindqvist\nAgency=Prairie Mutual\nCrop Year=2027\n");
    const run_result result =
        space.run({"--data", data_dir, "--scenario", "farm.ini", "quote", "--pdf", "quote.pdf"},
                  {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(result.exit_status, 0) << result.err;
    QProcess pdftotext;
    pdftotext.start("pdftotext",
                    {"-layout", QString::fromStdString((space.path() / "quote.pdf").string()), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const qsizetype pages = text.count("Page ");
    EXPECT_GE(pages, 1);
    EXPECT_EQ(text.count("Premium quote for Ada Lindqvist"), pages) << text.toStdString();
    EXPECT_TRUE(text.contains("Prairie Mutual"));
    EXPECT_TRUE(text.contains("2027"));
    EXPECT_FALSE(text.contains("Agent ")); // absent details are left out
}

} // namespace
