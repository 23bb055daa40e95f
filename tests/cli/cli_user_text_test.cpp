// What the user writes reaches the tool as written: texts with control
// characters in the records, groups it does not know, file names in any
// encoding, options over the file's values, and one rule for every number.

#include "scenarios.h"
#include "zavo_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace zavo_test;

// The first line `crop 1` prints for the worked unit scenario. Tests that add stray groups or use
// an odd file name compare against it to show that the figures are unchanged.
const std::string worked_row = "1\t252.00\t16.33\t1,633\t898\t735";

// A parse error is a non-fatal failure that prints the parser's message and the raw output. The
// returned object is then empty, so any field read from it comes back null or empty and the later
// checks fail as well.
QJsonObject json_of(const std::string& out) {
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << out;
    return json.object();
}

// One scenario is written under two names: one holds an escape control character, the other a byte
// that is not valid UTF-8. Its [Risk] group adds a key made of a single control character, so the
// tool must carry that byte in a notice too.
TEST(ZavoUserText, BatchRecordsCarryFileNamesAndWarningsWithControlCharactersAsValidJsonAndCsv) {
    workspace space;
    const std::string scenario = settings_file(worked_unit_values()) + "[Risk]\n\x01=3\n";
    for (const char* name : {"esc\x1b.ini", "caf\xe9.ini"})
        space.write(name, scenario);
    const run_result json = space.run({"batch", "--format", "json", "esc\x1b.ini", "caf\xe9.ini"});
    EXPECT_EQ(json.exit_status, 0) << json.err;
    const QJsonObject document = json_of(json.out);
    const QJsonArray records = document["records"].toArray();
    // Both files hold the same scenario, so their records come in equal numbers. first() is then
    // taken as the first file's record and last() as the second file's.
    ASSERT_EQ(records.size() % 2, 0);
    ASSERT_GT(records.size(), 0);
    // The escape byte must come back intact from a document that parsed without error, so the JSON
    // writer has to escape it rather than drop it or write it raw.
    EXPECT_EQ(records.first().toObject()["scenario"].toString(), QString::fromUtf8("esc\x1b.ini"));
    // JSON is UTF-8: a name in another encoding shows its odd byte as U+FFFD.
    EXPECT_EQ(records.last().toObject()["scenario"].toString(), QString::fromUtf8("caf\xEF\xBF\xBD.ini"));
    // The notice is prefixed with the file it came from and names the control-character key byte
    // for byte.
    EXPECT_TRUE(document["notices"].toArray().contains(
        QString::fromUtf8("esc\x1b.ini: [Risk] \x01 is not a key the program reads; it is ignored")))
        << json.out;

    // In CSV the name holding the escape byte is quoted and the non-UTF-8 name is written bare.
    // Each search starts at a newline, so it matches the start of a record row rather than the
    // header.
    const run_result csv = space.run({"batch", "--format", "csv", "esc\x1b.ini", "caf\xe9.ini"});
    EXPECT_NE(csv.out.find("\n\"esc\x1b.ini\",1,Corn,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\ncaf\xe9.ini,1,Corn,"), std::string::npos) << csv.out;
}

// Four kinds of stray text in one file: a key before any group, [risk] and [quote] differing from
// the program's groups only in case, and an unknown [Notes]. None of them may change the figures.
TEST(ZavoUserText, AGroupTheProgramDoesNotReadIsWarnedAbout) {
    workspace space;
    space.write("s.ini", "Loose=1\n" + settings_file(worked_unit_values()) +
                             "[risk]\nDraws=500\n[quote]\nInsured=A\n[Notes]\nx=1\n");
    const run_result result = space.run({"--scenario", "s.ini", "crop", "1"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(lines_of(result.out)[0], worked_row);
    // Each warning is searched for on its own, so their order on stderr is not tested. Only the
    // case-mismatched groups get the hint with the expected spelling.
    for (const char* warning : {
             "zavo: warning: [Notes] is not a group the program reads; it is ignored\n",
             "zavo: warning: [quote] is not a group the program reads; it is ignored (group names are "
             "written "
             "as [Quote])\n",
             "zavo: warning: [risk] is not a group the program reads; it is ignored (group names are written "
             "as "
             "[Risk])\n",
             "zavo: warning: Loose stands before any group; it is ignored\n",
         })
        EXPECT_NE(result.err.find(warning), std::string::npos) << warning << result.err;
}

TEST(ZavoUserText, FileNamesThatAreNotUtf8AreReadAndWrittenByteForByte) {
    workspace space;
    space.write("caf\xe9.ini", settings_file(worked_unit_values()));
    // The non-UTF-8 name must open as given on the command line, both as --scenario and as a batch
    // argument.
    const run_result crop = space.run({"--scenario", "caf\xe9.ini", "crop", "1"});
    EXPECT_EQ(crop.exit_status, 0) << crop.err;
    EXPECT_EQ(lines_of(crop.out)[0], worked_row);
    const run_result batch = space.run({"batch", "caf\xe9.ini"});
    EXPECT_EQ(batch.exit_status, 0) << batch.err;
    EXPECT_NE(batch.out.find("caf\xe9.ini\t1\tCorn\tunits\t75\t"), std::string::npos) << batch.out;

    // The output name holds a byte that is not valid UTF-8. Leak detection is turned off for this
    // run through the tool's environment.
    const run_result quote = space.run({"--scenario", "caf\xe9.ini", "quote", "--pdf", "out\xff.pdf"},
                                       {"ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(quote.exit_status, 0) << quote.err;
    // Listing the directory rather than testing for one path also proves that no second PDF was
    // written under a converted name.
    std::vector<std::string> pdfs;
    for (const auto& entry : std::filesystem::directory_iterator(space.path()))
        if (entry.path().extension() == ".pdf")
            pdfs.push_back(entry.path().filename().string());
    EXPECT_EQ(pdfs, std::vector<std::string>{"out\xff.pdf"});
}

// The scenario's payment assumptions as `compare --risk` reads them over a
// file whose [Risk] group holds `risk`.
run_result compare_risk(const std::string& risk, const std::vector<std::string>& options) {
    // A fresh workspace for each call, so one case's file or output never reaches the next.
    workspace space;
    space.write("s.ini", settings_file(worked_unit_values()) + "[Risk]\n" + risk);
    // The extra options are appended after `compare --risk`, so they are parsed as options of that
    // command.
    std::vector<std::string> arguments{"--scenario", "s.ini", "compare", "--risk", "--format", "json"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return space.run(arguments);
}

// Reports whether any record holds a non-null expected_payment. Output that is not JSON yields no
// records, so the answer is false.
bool any_payment_figure(const run_result& result) {
    for (const QJsonValue& record : json_of(result.out)["records"].toArray())
        if (!record.toObject()["expected_payment"].isNull())
            return true;
    return false;
}

// A command-line value stands in for the file's, even when the file's value would be refused, such
// as Seed=abc or Draws=0x400. A file value left unreplaced is still checked.
TEST(ZavoUserText, AnOptionReplacesTheFilesValueRefusedOrNot) {
    const struct {
        std::string risk;
        std::vector<std::string> options;
        int exit_status;
        const char* message; // on stderr, or nullptr when none
    } cases[] = {
        {"Draws=5\nSeed=abc\n", {"--draws", "1000", "--seed", "3"}, 0, nullptr},
        {"Draws=0x400\n", {"--draws", "1000"}, 0, nullptr},
        // What the options do not replace is still refused.
        {"Draws=5\nSeed=abc\n", {"--draws", "1000"}, 1, "zavo: Seed must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.risk);
        const run_result result = compare_risk(c.risk, c.options);
        EXPECT_EQ(result.exit_status, c.exit_status) << result.err;
        // Payment figures must appear exactly when the run succeeds.
        EXPECT_EQ(any_payment_figure(result), c.exit_status == 0);
        // With no expected message, stderr must not mention Draws at all: an overridden bad Draws
        // gives neither an error nor a warning.
        if (c.message)
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        else
            EXPECT_EQ(result.err.find("Draws"), std::string::npos) << result.err;
    }
}

TEST(ZavoUserText, EveryNumberTheUserTypesIsDecimalWithBlanksAndSignsAlike) {
    // [Risk] values and the options: the whole text one decimal number.
    const struct {
        std::string risk;
        std::vector<std::string> options;
        const char* refusal; // nullptr: taken
    } cases[] = {
        {"Yield Variability Corn=0x1p-1\n", {}, "Yield Variability Corn is not a number: \"0x1p-1\""},
        {"Yield Variability Corn= +0.25 \n", {}, nullptr},
        {"Draws=0x400\n", {}, "Draws must be a whole number from 100 to 100000"},
        {"Draws=1e3\n", {}, "Draws must be a whole number from 100 to 100000"},
        {"Draws=+1000\n", {}, nullptr},
        {"Seed=0x10\n", {}, "Seed must be a whole number"},
        {"Seed=+3\n", {}, nullptr},
        {"", {"--budget", "0x10"}, "--budget must be dollars per acre, 0 or more, not \"0x10\""},
        {"", {"--budget", "inf"}, "--budget must be dollars per acre"},
        {"", {"--budget", " 4"}, nullptr},
        {"", {"--budget", "4 "}, nullptr},
        {"", {"--budget", "+4"}, nullptr},
        {"", {"--draws", "0x400"}, "--draws must be a whole number from 100 to 100000, not \"0x400\""},
        {"", {"--draws", "+1000"}, nullptr},
        {"", {"--draws", "1000 "}, nullptr},
        {"",
         {"--seed", "0x10"},
         "--seed must be a whole number from 0 to 18446744073709551615, not \"0x10\""},
        {"", {"--seed", "+1"}, nullptr},
        {"", {"--seed", " 1 "}, nullptr},
    };
    // Each case sets either a [Risk] text or options, never both, so the source of a refusal is
    // known.
    for (const auto& c : cases) {
        // A copy of the case's options, so the default draws can be added without touching the
        // case.
        std::vector<std::string> options = c.options;
        // Few draws where the case leaves them to the tool: the figures are not what is tested.
        if (c.risk.find("Draws") == std::string::npos && (options.empty() || options[0] != "--draws"))
            options.insert(options.end(), {"--draws", "100"});
        // The trace names the case, for example "--budget ' 4'", so a failure shows which value
        // was typed.
        SCOPED_TRACE(c.risk + (c.options.empty() ? "" : c.options[0] + " '" + c.options[1] + "'"));
        const run_result result = compare_risk(c.risk, options);
        if (!c.refusal) {
            EXPECT_EQ(result.exit_status, 0) << result.err;
        } else {
            // The case's own options decide the status, not the copy with draws added. Refusals
            // from the file exit 1; refusals of an option are usage errors and exit 2.
            EXPECT_EQ(result.exit_status, c.options.empty() ? 1 : 2);
            EXPECT_NE(result.err.find(c.refusal), std::string::npos) << result.err;
        }
    }

    // A [Settings] decimal is read by the decimal it starts with, as before; hexadecimal is not one.
    workspace space;
    std::vector<std::string> values = worked_unit_values();
    // "0x1p+2" starts with the decimal "0", so the value is read as 0 and "x1p+2" is reported as
    // unread.
    values.push_back("Price Corn=0x1p+2");
    space.write("s.ini", settings_file(values));
    const run_result result = space.run({"--scenario", "s.ini", "crop", "1"});
    EXPECT_NE(result.err.find("zavo: warning: Price Corn = 0x1p+2 is read as 0: the text after the number is "
                              "not read\n"),
              std::string::npos)
        << result.err;
}

TEST(ZavoUserText, ASingleValuedOptionGivenTwiceIsAUsageError) {
    workspace space;
    // One scenario serves every case; each run is expected to fail before it writes anything.
    space.write("s.ini", settings_file(worked_unit_values()));
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--scenario", "s.ini", "quote", "--pdf", "a.pdf", "--pdf", "b.pdf"},
         "zavo: --pdf is given more than once"},
        {{"--scenario", "s.ini", "--scenario", "s.ini", "crop", "1"},
         "zavo: --scenario is given more than once"},
        {{"--data", "d", "--data", "d", "crop", "1"}, "zavo: --data is given more than once"},
        {{"--scenario", "s.ini", "compare", "--format", "csv", "--format", "json"},
         "zavo: --format is given more than once"},
        {{"--scenario", "s.ini", "compare", "--risk", "--budget", "1", "--budget", "2"},
         "zavo: --budget is given more than once"},
    };
    for (const auto& c : cases) {
        const run_result result = space.run(c.arguments);
        EXPECT_EQ(result.exit_status, 2) << c.message;
        // rfind at position 0 is a starts-with test: the message must be the first line of stderr.
        EXPECT_EQ(result.err.rfind(std::string(c.message) + "\n", 0), 0u) << result.err;
        // Checked after every case, since the workspace is shared: a refused --pdf run must leave
        // no file behind.
        EXPECT_FALSE(std::filesystem::exists(space.path() / "a.pdf"));
    }
}

// Converts the PDF to plain text with pdftotext, keeping the layout and writing to stdout. A
// failure or a run over 30 seconds returns a marker string, so the callers' text checks fail and
// print it.
QString pdf_layout_text(const std::filesystem::path& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "(pdftotext failed)";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(ZavoUserText, EachQuoteDetailKeepsWhatFitsItsLineAndTheHeaderKeepsItsDate) {
    workspace space;
    const std::string megabyte(1'000'000, 'W'); // a scenario file holds at most 1 MiB
    // Insured holds 125 characters and Farm a million. Both are longer than the 50 characters a
    // line keeps, and Farm nearly fills the file's size limit.
    space.write("s.ini", settings_file(worked_unit_values()) + "[Quote]\nInsured=" + std::string(125, 'W') +
                             "\nFarm=" + megabyte + "\nCrop Year=2026\n");
    const run_result result =
        space.run({"--scenario", "s.ini", "quote", "--pdf", "q.pdf"}, {"ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    for (const char* warning :
         {"zavo: warning: [Quote] Insured is longer than a line of the quote holds; its "
          "first 50 characters are kept\n",
          "zavo: warning: [Quote] Farm is longer than a line of the quote holds; its first 50 "
          "characters are kept\n"})
        EXPECT_NE(result.err.find(warning), std::string::npos) << result.err;
    const QString text = pdf_layout_text(space.path() / "q.pdf");
    // Exactly 50 W's must appear and never 51, so both long values were cut to the same length.
    const QString kept(50, 'W');
    EXPECT_TRUE(text.contains(kept)) << text.toStdString();
    EXPECT_FALSE(text.contains(kept + "W"));
    // Every page's first line: who it is for, cut short before the date, which stands whole.
    const QStringList lines = text.split(QRegularExpression("[\n\f]"));
    int headers = 0;
    for (const QString& line : lines)
        if (line.startsWith("Premium quote for WWW")) {
            ++headers;
            // The name's W's end, followed by at least two blanks and a YYYY-MM-DD date closing
            // the line. The date is never overwritten by the long name.
            EXPECT_TRUE(line.contains(QRegularExpression("W\\S*\\s{2,}\\d{4}-\\d{2}-\\d{2}$")))
                << line.toStdString();
        }
    // One header per page: the count of header lines must equal the count of "Page " markers.
    EXPECT_EQ(headers, text.count("Page ")) << text.toStdString();
}

} // namespace
