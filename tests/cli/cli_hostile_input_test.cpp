// Scenarios no one means, files that are not scenarios, and mistakes inside
// one: the tool never prints a figure it cannot stand behind.
#include "scenarios.h"
#include "zavo_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include <sys/stat.h>

namespace {

using namespace zavo_test;

const std::string worked_row = "1\t252.00\t16.33\t1,633\t898\t735";
// What unit 1 prints when its figures are refused: the index and five empty fields.
const std::string empty_row = "1\t\t\t\t\t";

// Each case then differs from the worked scenario only in the keys it names.
std::vector<std::string> worked_with(const std::vector<std::string>& changes) {
    std::vector<std::string> values = worked_unit_values();
    values.insert(values.end(), changes.begin(), changes.end()); // a later value wins
    return values;
}

// Every case must exit 1, print the empty row, keep "inf" and "nan" out of stdout, and begin
// stderr with exactly the expected text. Further lines after that text are allowed.
TEST(ZavoHostileInput, FiguresFromInputsThatCannotBeMeantAreEmptyWithOneMessageEach) {
    struct refused {
        std::vector<std::string> changes;
        std::string message;
    };
    // The expected text fixes the order of the messages, not the order of the changes: in the
    // negative case acres are reported before share although share is listed first. A value such
    // as 0.75 yields two messages, first the reading as 0 and then the refusal of 0.
    const refused cases[] = {
        {{"Coverage 1=2000000000"},
         "zavo: Coverage 1 = 2000000000 is not a coverage level (levels are whole percents: 75 means 75%)\n"},
        {{"Coverage 1=0"},
         "zavo: Coverage 1 = 0 is not a coverage level (levels are whole percents: 75 means 75%)\n"},
        // A share typed for a percent: the text as written, then why nothing is rated.
        {{"Coverage 1=0.75"},
         "zavo: warning: Coverage 1 = 0.75 is read as 0: the text after the whole number is not read (levels "
         "are whole percents)\nzavo: Coverage 1 = 0 is not a coverage level (levels are whole percents: 75 "
         "means 75%)\n"},
        {{"Crop Share 1 01=-1", "Crop Acres 1 01=-100"},
         "zavo: Crop Acres 1 01 = -100 is negative\nzavo: Crop Share 1 01 = -1 is negative\n"},
        {{"Crop Share 1 01=1.5"}, "zavo: Crop Share 1 01 = 1.5 is above 1\n"},
        {{"Sections Corn=-2000000000"}, "zavo: Sections Corn = -2000000000 is negative\n"},
        {{"Sections Corn=2000000000"},
         "zavo: Sections Corn = 2000000000 is above 9999, more sections than any farm has of one crop in a "
         "county\n"},
        {{"Prevented Planting Select 1=7"},
         "zavo: Prevented Planting Select 1 = 7 is not a prevented-planting choice (0 standard, 1 plus 5%, 2 "
         "plus 10%)\n"},
        {{"Crop Acres 1 01=1e300", "APH Yield 1 01=1e300"},
         "zavo: warning: APH Yield 1 01 = 1e+300 is more than twice County Yield 1 01 = 116, the county's "
         "reference yield: check it for a slip of a key\nzavo: Corn unit 1: the revenue guarantee is too "
         "large "
         "to show; it is rated from inputs outside those the tables are read at: APH Yield 1 01 = 1e+300 is "
         "more than ten times County Yield 1 01 = 116\n"},
        {{"County Yield 1 01=1e-320"},
         "zavo: warning: APH Yield 1 01 = 120 is more than twice County Yield 1 01 = 1e-320, the county's "
         "reference yield: check it for a slip of a key\nzavo: Corn unit 1: the premium per acre is not a "
         "finite number; it is rated from inputs outside those the tables are read at: APH Yield 1 01 = 120 "
         "is "
         "more than ten times County Yield 1 01 = 1e-320\n"},
    };
    // A fresh workspace per case keeps each scenario file apart from the others.
    for (const refused& r : cases) {
        workspace space;
        space.write("s.ini", settings_file(worked_with(r.changes)));
        const run_result result = space.run({"--scenario", "s.ini", "crop", "1"});
        EXPECT_EQ(result.exit_status, 1) << r.message;
        EXPECT_EQ(lines_of(result.out).at(0), empty_row) << r.message;
        EXPECT_EQ(result.out.find("inf"), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("nan"), std::string::npos) << result.out;
        // Comparing only a prefix of stderr lets the tool add later lines without failing the
        // case.
        EXPECT_EQ(result.err.substr(0, r.message.size()), r.message);
    }
}

// Inputs far outside those the tables are read at: the refusal names them,
// never the table, and prints no rate past the digits a rate has.
TEST(ZavoHostileInput, RatesFromInputsFarOutsideTheTablesNameTheInputs) {
    struct far_case {
        std::vector<std::string> changes;
        // The text that must follow the fixed clause in the refusal, naming the input and the
        // bound it breaks.
        std::string named; // the input the refusal names
    };
    const far_case cases[] = {
        {{"Price Volatility Corn=5"}, "Price Volatility Corn = 5 is above 1"},
        {{"APH Yield 1 01=1e30"}, "APH Yield 1 01 = 1e+30 is more than ten times County Yield 1 01 = 116"},
        {{"APH Yield 1 01=1e300"}, "APH Yield 1 01 = 1e+300 is more than ten times County Yield 1 01 = 116"},
        {{"APH Rate 1 01=40"},
         "APH Rate 1 01 = 40 is not a rate the tables are read at (above 0, at most 1)"},
    };
    // Fourteen digits in a row exceed the twelve decimals the listings print, so the pattern
    // catches a huge figure written out in full as well as non-finite text.
    const std::regex long_number("[0-9]{14}|inf|nan");
    for (const far_case& c : cases) {
        workspace space;
        space.write("s.ini", settings_file(worked_with(c.changes)));
        const run_result result = space.run({"--scenario", "s.ini", "crop", "1"});
        EXPECT_EQ(result.exit_status, 1) << c.named;
        EXPECT_EQ(lines_of(result.out).at(0), empty_row) << c.named;
        EXPECT_NE(result.err.find("zavo: Corn unit 1: "), std::string::npos) << result.err;
        EXPECT_NE(
            result.err.find("; it is rated from inputs outside those the tables are read at: " + c.named),
            std::string::npos)
            << result.err;
        // The refusal blames the inputs, never the state's table.
        EXPECT_EQ(result.err.find("table of Illinois"), std::string::npos) << result.err;
        EXPECT_FALSE(std::regex_search(result.out + result.err, long_number)) << result.out << result.err;
    }
}

// An APH yield far from the county's reference yield is likely a slip: it is
// warned of on stderr and rated all the same.
TEST(ZavoHostileInput, AnAphYieldFarFromTheReferenceYieldIsWarnedOfAndRated) {
    // With the worked APH of 120 the guarantee is 252.00, or 2.1 per unit of yield. So 999 gives
    // 999 × 2.1 = 2,097.90, and the warning fires because 999 is above 2 × 116.
    workspace space;
    space.write("s.ini", settings_file(worked_with({"APH Yield 1 01=999"})));
    const run_result result = space.run({"--scenario", "s.ini", "crop", "1"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err,
              "zavo: warning: APH Yield 1 01 = 999 is more than twice County Yield 1 01 = 116, the "
              "county's reference yield: check it for a slip of a key\n");
    EXPECT_EQ(lines_of(result.out).at(0).rfind("1\t2,097.90\t", 0), 0u) << result.out;
}

// The whole-farm page prints its rows with empty figures, while the copy listing prints nothing at
// all. Both exit 1 with the same single message.
TEST(ZavoHostileInput, ListingsAndTheWholeFarmPageRefuseTheSameInputs) {
    workspace space;
    space.write("s.ini", settings_file(worked_with({"Whole Farm Coverage=-5"})));
    const run_result page = space.run({"--scenario", "s.ini", "whole-farm"});
    EXPECT_EQ(page.exit_status, 1);
    EXPECT_EQ(
        page.err,
        "zavo: Whole Farm Coverage = -5 is not a coverage level (levels are whole percents: 75 means 75%)\n");
    EXPECT_EQ(lines_of(page.out).at(0), "Corn\t\t\t\t\t");
    const run_result listing = space.run({"--scenario", "s.ini", "copy", "whole-farm"});
    EXPECT_EQ(listing.exit_status, 1);
    EXPECT_EQ(listing.out, "");
    EXPECT_EQ(listing.err, page.err);
}

// A level the county lacks and zero sections only warn: the row is still rated and the run exits
// 0.
TEST(ZavoHostileInput, LevelsTheCountyDoesNotOfferAndNoSectionsStillRate) {
    workspace space;
    space.write("s.ini", settings_file(worked_with({"Coverage 1=72", "Sections Corn=0"})));
    const run_result result = space.run({"--scenario", "s.ini", "crop", "1"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_NE(lines_of(result.out).at(0), empty_row);
    EXPECT_EQ(result.err,
              "zavo: warning: Coverage 1 = 72: the county does not offer 72% coverage for Corn\n");
}

TEST(ZavoHostileInput, FilesThatAreNotScenariosAreRefusedNamingTheFileAndWhy) {
    workspace space;
    space.write("table.tsv", "17\t1\tAdams\t116\n");
    // The length argument is needed because the PNG header holds NUL bytes; without it the string
    // would stop at the first one.
    space.write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    space.write("no_section.ini", "State FIPS=17\n");
    ASSERT_EQ(::mkfifo((space.path() / "pipe.ini").c_str(), 0600), 0);
    struct refused {
        const char* file;
        const char* message;
    };
    const refused cases[] = {
        {"table.tsv", "zavo: table.tsv is not a scenario file: it has no [Settings] line\n"},
        {"picture.png", "zavo: picture.png is not a scenario file: it holds binary data\n"},
        {"no_section.ini", "zavo: no_section.ini is not a scenario file: it has no [Settings] line\n"},
        {"pipe.ini", "zavo: cannot read pipe.ini: is a FIFO, not a regular file\n"},
        {"absent.ini", "zavo: cannot read absent.ini: No such file or directory\n"},
    };
    // Every refusal exits 1 with an empty stdout, and stderr holds only that one line.
    for (const refused& r : cases) {
        const run_result result = space.run({"--scenario", r.file, "whole-farm"});
        EXPECT_EQ(result.exit_status, 1) << r.file;
        EXPECT_EQ(result.out, "") << r.file;
        EXPECT_EQ(result.err, r.message);
    }
}

// The built-in data lacks some states' tables; those notices are not what these cases are about. A notice
// that names no state is kept, so it fails the comparison.
std::string without_missing_table_lines(const std::string& err) {
    // Compiled once for all calls. `regex_match` must match the whole line, so a notice is dropped
    // only when a capital letter follows "for".
    static const std::regex missing_table(
        "zavo: warning: no (single-crop|whole-farm) rating table for [A-Z].*");
    std::istringstream lines(err);
    std::string kept;
    // `getline` strips the newline and the loop adds it back, so a last line without one comes out
    // with one.
    for (std::string line; std::getline(lines, line);)
        if (!std::regex_match(line, missing_table))
            kept += line + "\n";
    return kept;
}

// Each mistake must warn but leave the exit status as it is for the plain worked scenario.
TEST(ZavoHostileInput, ScenarioMistakesWarnWithoutChangingFiguresOrStatus) {
    struct mistake {
        std::vector<std::string> changes;
        const char* warning;
    };
    const mistake cases[] = {
        {{"Crop Acers 1 01=5"},
         "zavo: warning: Crop Acers 1 01 = 5 is not a scenario value and is ignored\n"},
        {{"State FIPS=99"},
         "zavo: warning: State FIPS = 99 is not a state code\n"
         "zavo: warning: the calculator does not rate state 99, as no state has that code: premiums cannot "
         "be "
         "rated\n"},
        {{"State FIPS=27", "County FIPS=27005"},
         "zavo: warning: County FIPS = 27005 is not a county code of Minnesota, whose codes are written xxx "
         "(without the state)\n"
         "zavo: warning: Minnesota has no county 27005 in the county table: premiums cannot be rated\n"},
        {{"Units Canola=1"}, "zavo: warning: Units Canola = 1: the county does not offer Canola\n"},
    };
    for (const mistake& m : cases) {
        workspace space;
        space.write("plain.ini", settings_file(worked_unit_values()));
        // The mistaken scenario is written with escaped keys and the plain one without, so the
        // warnings come through in that key form too.
        space.write("s.ini", settings_file(worked_with(m.changes), true));
        const run_result plain = space.run({"--scenario", "plain.ini", "whole-farm"});
        const run_result result = space.run({"--scenario", "s.ini", "whole-farm"});
        EXPECT_EQ(result.exit_status, plain.exit_status) << m.warning;
        EXPECT_EQ(without_missing_table_lines(result.err), m.warning);
        // Stdout is compared only for the ignored key; the other cases change what can be rated
        // and therefore the figures.
        if (m.changes.front().rfind("Crop Acers", 0) == 0) {
            EXPECT_EQ(result.out, plain.out);
        }
    }
}

// A number read by its leading digits rates as it always did, with a warning
// naming key, text and figure; the desktop Open lists the same lines.
TEST(ZavoHostileInput, NumbersReadByTheirLeadingDigitsRateAsBeforeAndWarn) {
    struct reading {
        const char* value;
        // A scenario value that must give the same output as `value` and no warning.
        const char* same_as;
        const char* warning;
    };
    const reading cases[] = {
        {"Price Corn=4,50", "Price Corn=4",
         "zavo: warning: Price Corn = 4,50 is read as 4: the text from the comma on is not read (decimals "
         "are "
         "written with a point, without thousands separators)\n"},
        {"Crop Acres 1 01=1,000", "Crop Acres 1 01=1",
         "zavo: warning: Crop Acres 1 01 = 1,000 is read as 1: the text from the comma on is not read "
         "(decimals "
         "are written with a point, without thousands separators)\n"},
        {"Price Corn=4.5x", "Price Corn=4.5",
         "zavo: warning: Price Corn = 4.5x is read as 4.5: the text after the number is not read\n"},
        {"Price Corn=abc", "Price Corn=0",
         "zavo: warning: Price Corn = abc is read as 0: it is not a number\n"},
        {"Units Corn=8", "Units Corn=7",
         "zavo: warning: Units Corn = 8 is read as 7: a crop holds at most 7 units\n"},
    };
    for (const reading& r : cases) {
        workspace space;
        space.write("odd.ini", settings_file(worked_with({r.value})));
        space.write("plain.ini", settings_file(worked_with({r.same_as})));
        const run_result odd = space.run({"--scenario", "odd.ini", "crop", "1"});
        const run_result plain = space.run({"--scenario", "plain.ini", "crop", "1"});
        EXPECT_EQ(odd.exit_status, 0) << r.value;
        EXPECT_EQ(odd.out, plain.out) << r.value;
        // This checks that the reference value draws no warning of its own, so that any warning
        // comes from the odd text.
        EXPECT_EQ(plain.err, "") << r.same_as;
        EXPECT_EQ(odd.err, r.warning);
    }
}

// A place the calculator cannot rate gives no premium: a code no state has,
// a state outside those rated, a county its state's table does not hold.
// Guarantees need neither and stay.
TEST(ZavoHostileInput, PlacesThatAreNotThereRateNoPremium) {
    struct place {
        std::vector<std::string> changes;
        const char* reason;
    };
    const place cases[] = {
        {{"State FIPS=99"},
         "zavo: warning: the calculator does not rate state 99, as no state has that code: premiums cannot "
         "be "
         "rated\n"},
        {{"State FIPS=270"},
         "zavo: warning: the calculator does not rate state 270, as no state has that code: premiums cannot "
         "be "
         "rated\n"},
        {{"State FIPS=31", "County FIPS=31001"},
         "zavo: warning: the calculator does not rate Nebraska: premiums cannot be rated\n"},
        {{"County FIPS=6"},
         "zavo: warning: Illinois has no county 6 in the county table: premiums cannot be rated\n"},
    };
    for (const place& p : cases) {
        workspace space;
        space.write("s.ini", settings_file(worked_with(p.changes)));
        const run_result crop = space.run({"--scenario", "s.ini", "crop", "1"});
        EXPECT_EQ(crop.exit_status, 0) << p.reason;
        // The guarantee 252.00 does not need the place and stays; the premium fields are empty.
        EXPECT_EQ(lines_of(crop.out).at(0), "1\t252.00\t\t\t\t") << p.reason;
        EXPECT_NE(crop.err.find(p.reason), std::string::npos) << crop.err;
        // These places cannot be rated by any data directory, so the message never suggests
        // `--data`.
        EXPECT_EQ(crop.err.find("--data"), std::string::npos) << crop.err;
        const run_result farm = space.run({"--scenario", "s.ini", "whole-farm", "--format", "csv"});
        EXPECT_EQ(farm.exit_status, 0) << p.reason;
        // The whole-farm record is at index 8 because the CSV output starts with a header line,
        // just as the crop CSV's unit record sits at index 1.
        EXPECT_EQ(lines_of(farm.out).at(8), "Whole Farm,0.00,,,,") << p.reason;
        EXPECT_NE(farm.err.find(p.reason), std::string::npos) << farm.err;
    }
}

// A figure that is not finite: the pages leave it empty, the records leave it
// absent, the listings keep their layout; each says why and exits 1.
TEST(ZavoHostileInput, FiguresThatAreNotFiniteFailEveryOutput) {
    workspace space;
    const std::string data = write_fixture_data(space);
    ASSERT_FALSE(data.empty());
    // A County Yield of 1e-320 makes the premium per acre non-finite, so the fixture data is
    // needed for every listing to reach that figure.
    space.write("s.ini", settings_file(worked_with({"County Yield 1 01=1e-320"})));
    const auto run = [&](std::vector<std::string> command) {
        std::vector<std::string> arguments{"--data", data, "--scenario", "s.ini"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return space.run(arguments);
    };
    for (const std::vector<std::string>& listing : {std::vector<std::string>{"copy", "crop", "1"},
                                                    {"copy", "whole-farm"},
                                                    {"test", "1", "63"},
                                                    {"acreage-loop"}}) {
        const run_result result = run(listing);
        EXPECT_EQ(result.exit_status, 1) << listing.front();
        // The listings keep their raw layout and print "nan", but the run fails with status 1 and
        // names the listing line.
        EXPECT_NE(result.out.find("nan"), std::string::npos) << listing.front(); // the raw layout
        EXPECT_NE(result.err.find("zavo: figures of the listing are not finite numbers: line "),
                  std::string::npos)
            << result.err;
    }
    // In CSV and JSON the page drops the figure, leaves no "inf" or "nan", and exits 1.
    for (const char* format : {"csv", "json"}) {
        for (const std::vector<std::string>& page :
             {std::vector<std::string>{"crop", "1", "--format", format},
              {"whole-farm", "--format", format}}) {
            const run_result result = run(page);
            EXPECT_EQ(result.exit_status, 1) << format;
            EXPECT_EQ(result.out.find("inf"), std::string::npos) << result.out;
            EXPECT_EQ(result.out.find("nan"), std::string::npos) << result.out;
            EXPECT_NE(result.err.find("is not a finite number"), std::string::npos) << result.err;
        }
    }
    // The unit keeps its record, without figures.
    EXPECT_EQ(lines_of(run({"crop", "1", "--format", "csv"}).out).at(1), "1,,,,,");
    EXPECT_NE(run({"whole-farm", "--format", "json"})
                  .out.find(R"({"row": "Corn", "guarantee_per_acre": null, "premium_per_acre": null, )"),
              std::string::npos);
}

// The Test listing ticks crops by pattern: an unticked crop's inputs count
// once a pattern rates it.
TEST(ZavoHostileInput, TestListingChecksTheCropsItsPatternsTick) {
    // Corn is unticked but has negative acres. The Test arguments 48 48 still reach its inputs and
    // are refused, while 16 16 do not and rate.
    workspace space;
    const std::string data = write_fixture_data(space);
    ASSERT_FALSE(data.empty());
    space.write("s.ini", settings_file(worked_with({"Crop Selected Corn=0", "Crop Acres 1 01=-100"})));
    const run_result corn = space.run({"--data", data, "--scenario", "s.ini", "test", "48", "48"});
    EXPECT_EQ(corn.exit_status, 1);
    EXPECT_EQ(corn.out, "");
    EXPECT_EQ(corn.err, "zavo: Crop Acres 1 01 = -100 is negative\n");
    const run_result soybeans = space.run({"--data", data, "--scenario", "s.ini", "test", "16", "16"});
    EXPECT_EQ(soybeans.exit_status, 0);
    EXPECT_NE(soybeans.out, "");
}

// All three data files are FIFOs. The refusal names counties.tsv first, so the tool rejects it
// before reading, where opening a FIFO with no writer would block.
TEST(ZavoHostileInput, DataDirectoryThatIsAFifoFileIsRefused) {
    workspace space;
    std::filesystem::create_directories(space.path() / "data");
    for (const char* name : {"counties.tsv", "single_crop_b_values.tsv", "whole_farm_b_values.tsv"})
        ASSERT_EQ(::mkfifo((space.path() / "data" / name).c_str(), 0600), 0);
    const run_result result = space.run({"--data", "data", "data-check"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find("counties.tsv: cannot read data/counties.tsv: is a FIFO, not a regular file"),
              std::string::npos)
        << result.err;
}

} // namespace
