// The tool on incomplete rating data: column layouts, exporting the data in
// use, and figures that need a missing table. The missing tables are those of
// a data directory each test writes, never a gap in the data built in.

#include "scenarios.h"
#include "zavo_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using namespace zavo_test;

// Only a whole line equal to the given one counts; a line that merely contains it does not.
bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& each : lines_of(text))
        if (each == line)
            return true;
    return false;
}

// Exports the data in use to `directory` with the Illinois Corn coefficient
// of X index 0 (without the option) replaced by `value`.
void export_with_corn_constant(const workspace& space, const std::string& directory,
                               const std::string& value) {
    // With no --data, the built-in data is exported; an ASSERT in a void helper returns from the
    // helper only, so the calling test goes on.
    ASSERT_EQ(space.run({"data-export", directory}).exit_status, 0);
    std::ifstream file(space.path() / directory / "single_crop_b_values.tsv");
    // The whole exported table is read into one string and edited in place.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The leading newline in the pattern makes the match start a row whose first two fields are 17
    // and 0; adding 1 steps past that newline.
    const std::size_t row = text.find("\n17\t0\t") + 1;
    // The field starts after the second tab on the row: in "17\t0\t0.5\t..." it points at "0.5",
    // column 0 of that X index.
    const std::size_t field = text.find('\t', text.find('\t', row) + 1) + 1;
    // The replacement runs to the next tab, so the edited field must not be the last on its row.
    text.replace(field, text.find('\t', field) - field, value);
    // Only this file is rewritten; the rest of the export stays as the built-in data.
    space.write(directory + "/single_crop_b_values.tsv", text);
}

} // namespace

TEST(ZavoRatingData, DataCheckOfAStatePrintsItsColumnLayout) {
    workspace space;
    // Minnesota: yields in Becker only, neither table.
    const std::string sparse = write_missing_tables_data(space);
    ASSERT_FALSE(sparse.empty());
    const run_result minnesota = space.run({"--data", sparse, "data-check", "MN"});
    EXPECT_EQ(minnesota.exit_status, 0);
    // rfind(..., 0) == 0 checks that the output begins with this summary line.
    EXPECT_EQ(minnesota.out.rfind("Minnesota (27): 87 counties, 1 with yields; single-crop B values absent; "
                                  "whole-farm B values absent\n",
                                  0),
              0u)
        << minnesota.out;
    EXPECT_TRUE(has_line(minnesota.out, "6\tMN-S\tCorn\tR")) << minnesota.out;
    EXPECT_TRUE(has_line(minnesota.out, "9\t10\tMN-NCCC000\tMN-N\tCorn, Soybeans, Spring Wheat\tC"));

    // Run on the built-in data: Indiana's single-crop rows are reported as the Illinois file lines
    // keyed 17.
    const run_result indiana = space.run({"data-check", "indiana"});
    EXPECT_NE(indiana.out.find("file lines \"17\tX\" for X index 0 to 329 (the table of Illinois)"),
              std::string::npos)
        << indiana.out;
    EXPECT_TRUE(has_line(indiana.out, "1\t2\tINCC0000\t-\tCorn, Soybeans\tC"));
    // A state given by its FIPS code and the same state given by name produce identical reports.
    EXPECT_EQ(space.run({"data-check", "38"}).out, space.run({"data-check", "North Dakota"}).out);

    const run_result unknown = space.run({"data-check", "Texas"});
    // An unknown state name is a usage error and exits 2.
    EXPECT_EQ(unknown.exit_status, 2);
    EXPECT_NE(unknown.err.find("no rated state \"Texas\""), std::string::npos);
}

// A newcomer's table with one coefficient of 1e3: data-check warns, and the
// premiums it would rate, far above their liability, are refused by name.
TEST(ZavoRatingData, ACoefficientFarOffIsWarnedOfAndItsPremiumsRefused) {
    workspace space;
    export_with_corn_constant(space, "far", "1e3");

    const run_result check = space.run({"--data", "far", "data-check", "IL"});
    EXPECT_EQ(check.exit_status, 0);
    // A coefficient of 1000 is more than ten times the largest Illinois value at X index 0, so
    // data-check warns but still exits 0.
    EXPECT_NE(check.err.find(
                  "zavo: warning: single-crop B values of Illinois (17): 1 coefficient lies more than 10 "
                  "times the largest of the Illinois table at the same X index, first X index 0, column "
                  "0: 1000"),
              std::string::npos)
        << check.err;

    space.write("worked.ini", settings_file(worked_unit_values()));
    const run_result crop = space.run({"--data", "far", "--scenario", "worked.ini", "crop", "1"});
    EXPECT_EQ(crop.exit_status, 1);
    EXPECT_NE(crop.err.find("Corn unit 1: the premium rate "), std::string::npos) << crop.err;
    EXPECT_NE(crop.err.find("the single-crop table of Illinois (17) in use cannot give it"),
              std::string::npos);
    // The refused unit's row keeps only its number, followed by five empty fields.
    EXPECT_EQ(lines_of(crop.out).at(0), "1\t\t\t\t\t");
}

// A table whose Corn constant is -0.2 rates the worked example below 0:
// data-check warns of it (the data built in draws no such warning), and every
// surface refuses the negative premium, the budget marking none of it best.
TEST(ZavoRatingData, ATableThatRatesBelowZeroIsWarnedOfAndItsPremiumsRefused) {
    workspace space;
    // The built-in data gives no warning, which is the baseline for the warning after the edit.
    EXPECT_EQ(space.run({"data-check"}).err, "");
    export_with_corn_constant(space, "negative", "-0.2");
    const run_result check = space.run({"--data", "negative", "data-check", "IL"});
    EXPECT_EQ(check.exit_status, 0);
    EXPECT_NE(check.err.find("zavo: warning: single-crop B values of Illinois (17) give "), std::string::npos)
        << check.err;
    EXPECT_NE(check.err.find("below 0 or above 1 on the state's own counties, which the programs refuse to "
                             "show; first Corn without the option, 65% coverage, 65% rate 0.01, at the "
                             "reference yield of Adams (1): -0.1166\n"),
              std::string::npos)
        << check.err;

    const std::string refused = "zavo: Corn unit 1: the premium rate -0.0579 is below 0, a negative premium; "
                                "the single-crop table of Illinois (17) in use cannot give it (check it with "
                                "zavo data-check)\n";
    space.write("worked.ini", settings_file(worked_unit_values()));
    const run_result crop = space.run({"--data", "negative", "--scenario", "worked.ini", "crop", "1"});
    EXPECT_EQ(crop.exit_status, 1);
    // Only the start of stderr is compared, so further lines may follow the refusal.
    EXPECT_EQ(crop.err.substr(0, refused.size()), refused);
    EXPECT_EQ(lines_of(crop.out).at(0), "1\t\t\t\t\t");

    const run_result compare = space.run({"--data", "negative", "--scenario", "worked.ini", "compare",
                                          "--risk", "--budget", "0", "--draws", "1000"});
    EXPECT_EQ(compare.exit_status, 1);
    // substr(6) drops the six-character "zavo: " prefix, so the message may appear anywhere in
    // compare's stderr.
    EXPECT_NE(compare.err.find(refused.substr(6)), std::string::npos) << compare.err;
    const std::vector<std::string> records = lines_of(compare.out);
    ASSERT_FALSE(records.empty());
    const std::vector<std::string> header = test_text::fields(records[0]);
    const auto best = static_cast<std::size_t>(std::find(header.begin(), header.end(), "best_within_budget") -
                                               header.begin());
    // std::find returns end() when the column is missing, which makes best equal header.size() and
    // fails this assertion.
    ASSERT_LT(best, header.size());
    for (std::size_t k = 1; k < records.size(); ++k) {
        // No field on any row may begin with a minus sign, so no negative figure is printed.
        EXPECT_EQ(records[k].find("\t-"), std::string::npos) << records[k];
        EXPECT_EQ(test_text::fields(records[k]).at(best), "") << records[k];
    }
}

// A rate of 0.95 is a premium; with the optional-unit load of 10% it asks
// more than the liability (26,334 on 25,200) and is refused.
TEST(ZavoRatingData, APremiumAboveItsLiabilityAfterTheOptionalUnitLoadIsRefused) {
    workspace space;
    export_with_corn_constant(space, "high", "0.80793"); // the worked unit's rate 0.0648 raised to 0.9500
    std::vector<std::string> values = worked_unit_values();
    space.write("basic.ini", settings_file(values));
    // The optional-unit flag for unit 1 of crop 01 is the only difference between the two
    // scenarios.
    values.push_back("Optional Units 1 01=1");
    space.write("optional.ini", settings_file(values));

    const run_result basic = space.run({"--data", "high", "--scenario", "basic.ini", "crop", "1"});
    EXPECT_EQ(basic.exit_status, 0) << basic.err;
    // Without the optional load, the rate of 0.95 stays below 1, so the premium is rated and
    // printed.
    EXPECT_EQ(lines_of(basic.out).at(0), "1\t252.00\t239.40\t23,940\t13,167\t10,773");
    const run_result optional = space.run({"--data", "high", "--scenario", "optional.ini", "crop", "1"});
    EXPECT_EQ(optional.exit_status, 1);
    EXPECT_EQ(lines_of(optional.out).at(0), "1\t\t\t\t\t");
    // Here 0.9500 × 1.10 = 1.0450, above 1, so the premium would exceed the liability.
    EXPECT_EQ(optional.err,
              "zavo: Corn unit 1: the premium rate 0.9500 with its loads (prevented planting, unit "
              "factor, optional-unit load) is 1.0450 of the liability, a premium larger than the "
              "liability\n");
}

TEST(ZavoRatingData, ExportedDataReadsBackAsTheDataInUse) {
    workspace space;
    const run_result exported = space.run({"data-export", "exported"});
    EXPECT_EQ(exported.exit_status, 0) << exported.err;
    // A successful export prints nothing on either stream.
    EXPECT_EQ(exported.out + exported.err, "");

    const run_result built_in = space.run({"data-check"});
    const run_result read_back = space.run({"--data", "exported", "data-check"});
    EXPECT_EQ(read_back.exit_status, 0) << read_back.err;
    // Everything after the first line of the two reports must match.
    EXPECT_EQ(read_back.out.substr(read_back.out.find('\n')), built_in.out.substr(built_in.out.find('\n')));

    // The same scenario rates the same on the exported data.
    space.write("worked.ini", settings_file(worked_unit_values()));
    // The copy listing of the same unit must be identical on the exported data and on the built-in
    // data.
    EXPECT_EQ(space.run({"--data", "exported", "--scenario", "worked.ini", "copy", "crop", "1"}).out,
              space.run({"--scenario", "worked.ini", "copy", "crop", "1"}).out);

    const run_result again = space.run({"data-export", "exported"});
    // Exporting into a directory that already holds the tables fails with exit 1 rather than
    // overwriting them.
    EXPECT_EQ(again.exit_status, 1);
    EXPECT_NE(again.err.find("already holds counties.tsv"), std::string::npos) << again.err;
}

TEST(ZavoRatingData, MissingTablesGiveEmptyFieldsAndOneWarningEach) {
    workspace space;
    // The reference Illinois single-crop table, no whole-farm table, Minnesota yields and no Minnesota table.
    const std::string sparse = write_missing_tables_data(space);
    ASSERT_FALSE(sparse.empty());
    space.write("example.ini", settings_file(whole_farm_example_values()));
    const run_result farm = space.run({"--data", sparse, "--scenario", "example.ini", "whole-farm"});
    EXPECT_EQ(farm.exit_status, 0);
    // Crops rated without the whole-farm table keep their figures, while the Whole Farm row keeps
    // only its first value and leaves the rest empty.
    EXPECT_EQ(farm.out, "Corn\t225.68\t9.28\t1,160\t685\t475\n"
                        "Soybeans\t171.60\t9.80\t784\t463\t321\n"
                        "Spring Wheat\t0.00\t0.00\t\t0\t0\n"
                        "Canola\t0.00\t0.00\t\t0\t0\n"
                        "Sunflower\t0.00\t0.00\t\t0\t0\n"
                        "Barley\t0.00\t0.00\t\t0\t0\n"
                        "Winter Wheat\t0.00\t0.00\t\t0\t0\n"
                        "Whole Farm\t220.31\t\t\t\t\n"
                        "\n"
                        "0 covwf=70 subwf=0.000000 aph=0.043200,0.054000,0.000000 "
                        "per=0.672700,0.327300,0.000000 net=125.000000,80.000000,0.000000\n");
    // The missing table draws exactly one warning, naming the state and the --data option.
    EXPECT_EQ(farm.err,
              "zavo: warning: no whole-farm rating table for Illinois is loaded: whole-farm premiums "
              "cannot be rated (--data DIR loads one)\n");

    // Minnesota, Becker: county yields but no single-crop table.
    space.write("becker.ini",
                settings_file({"State FIPS=27", "County FIPS=5", "Units Corn=1", "Coverage 1=75",
                               "APH Rate 1 01=0.05", "Crop Acres 1 01=100", "County Yield 1 01=116",
                               "APH Yield 1 01=120", "Crop Share 1 01=1"}));
    const run_result crop = space.run({"--data", sparse, "--scenario", "becker.ini", "crop", "1"});
    EXPECT_EQ(crop.exit_status, 0);
    // Unit 1 shows its first figure with the premium fields empty; unit 2, with no acres, shows
    // nothing.
    EXPECT_EQ(lines_of(crop.out)[0], "1\t252.00\t\t\t\t");
    EXPECT_EQ(lines_of(crop.out)[1], "2\t\t\t\t\t");
    EXPECT_EQ(lines_of(crop.out)[7].rfind("CtyYld=", 0), 0u);
    // On the eighth output line, Premium1 and Ent Prem are printed with empty values.
    EXPECT_TRUE(lines_of(crop.out)[7].ends_with(" Premium1= Ent Prem=")) << crop.out;
    EXPECT_EQ(crop.err,
              "zavo: warning: no single-crop rating table for Minnesota is loaded: premiums cannot be "
              "rated (--data DIR loads one)\n");

    // The listings stay raw: no warning, the arithmetic as it is.
    const run_result copy = space.run({"--data", sparse, "--scenario", "becker.ini", "copy", "crop", "1"});
    EXPECT_EQ(copy.exit_status, 0);
    // The copy listing runs on the same sparse data without warning about the missing table.
    EXPECT_EQ(copy.err, "");
}
