// zavo compare, the --format option, batch and quote.

#include "scenarios.h"
#include "zavo_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace zavo_test;

// The field names a docs/cli.md table lists under the heading: first-column `names`.
QSet<QString> documented_fields(const std::string& heading) {
    const std::vector<std::string> lines = lines_of(read_source_file("docs/cli.md"));
    QSet<QString> fields;
    bool inside = false;
    for (const std::string& line : lines) {
        // A heading line either opens the section, on an exact match, or closes it, and is never
        // read as a row.
        if (line.rfind("#", 0) == 0) {
            inside = line == heading;
            continue;
        }
        if (inside && line.rfind("| `", 0) == 0) {
            // The name starts at index 3, just after "| `", and runs up to the next backtick.
            const std::size_t end = line.find('`', 3);
            fields.insert(QString::fromStdString(line.substr(3, end - 3)));
        }
    }
    return fields;
}

// Turns the keys into a set, so the comparisons below ignore key order.
QSet<QString> keys_of(const QJsonObject& object) {
    QSet<QString> keys;
    for (const QString& key : object.keys())
        keys.insert(key);
    return keys;
}

// The same fixture shape as the risk tests, but every run uses example.ini.
class ZavoCompare : public ::testing::Test {
protected:
    workspace space;
    std::string data_dir;

    void SetUp() override {
        data_dir = write_fixture_data(space);
        ASSERT_FALSE(data_dir.empty());
        space.write("example.ini", settings_file(whole_farm_example_values()));
    }
    // command.front() is read, so every command passed here must be non-empty.
    run_result run(std::vector<std::string> command) const {
        std::vector<std::string> arguments{"--data", data_dir, "--scenario", "example.ini"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        // Qt's font and platform caches of `quote` live until exit, which the
        // sanitizer build's leak check would count.
        if (command.front() == "quote")
            return space.run(arguments, {"ASAN_OPTIONS=detect_leaks=0"});
        return space.run(arguments);
    }
};

TEST_F(ZavoCompare, TabSeparatedTableHoldsTheWorkedFigures) {
    // With no --format, the output is the tab-separated table.
    const run_result result = run({"compare"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = lines_of(result.out);
    ASSERT_EQ(lines.size(), 1u + 20u + 5u); // header, 2 crops x 5 levels x 2 structures, 5 whole-farm levels
    EXPECT_EQ(lines[0],
              "crop\tcrop_name\tstructure\tcoverage_level\tchosen\tlowest\tinsured_acres\t"
              "guarantee_per_acre\tguarantee\tpremium_per_acre\tpremium\tsubsidy_per_acre\tsubsidy\t"
              "producer_premium_per_acre\tproducer_premium\tproducer_premium_per_100\tnote");
    // Corn's enterprise unit at 65 and the whole farm at 70, as the whole-farm page shows them.
    EXPECT_EQ(lines[6].rfind("1\tCorn\tenterprise\t65\tyes\t", 0), 0u) << lines[6];
    // The figures are trustworthy here: 225.68 × 125 acres gives 28,210; 9.28 × 125 gives 1,160;
    // 9.28 − 5.48 gives 3.80; and 3.80 / 225.68 × 100 gives 1.68.
    EXPECT_NE(lines[6].find("\t125.00\t225.68\t28,210\t9.28\t1,160\t5.48\t685\t3.80\t475\t1.68\t"),
              std::string::npos)
        << lines[6];
    // The whole-farm row leaves crop, lowest and note empty. Its figures are 205 acres × 220.31,
    // rounded to 45,164, and 3.96 / 220.31 × 100, rounded to 1.80.
    EXPECT_EQ(lines[22],
              "\tWhole Farm\twhole-farm\t70\tyes\t\t205.00\t220.31\t45,164\t9.67\t1,983\t5.71\t1,171\t3.96"
              "\t812\t1.80\t");
}

TEST_F(ZavoCompare, JsonHasExactlyTheDocumentedFields) {
    const QSet<QString> fields = documented_fields("### Comparison record fields");
    ASSERT_EQ(fields.size(), 17);
    const run_result result = run({"compare", "--format", "json"});
    EXPECT_EQ(result.exit_status, 0);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject top = json.object();
    // The top level must hold exactly these three keys, with no others.
    EXPECT_EQ(keys_of(top), (QSet<QString>{"records", "whole_farm_note", "notices"}));
    const QJsonArray records = top["records"].toArray();
    ASSERT_EQ(records.size(), 25);
    for (const QJsonValue& record : records)
        EXPECT_EQ(keys_of(record.toObject()), fields);
    const QJsonObject farm_70 = records[21].toObject();
    EXPECT_TRUE(farm_70["crop"].isNull());
    EXPECT_EQ(farm_70["structure"].toString(), "whole-farm");
    EXPECT_EQ(farm_70["coverage_level"].toInt(), 70);
    // The exact comparisons expect the JSON to carry the same rounded figures the table shows.
    EXPECT_EQ(farm_70["premium"].toDouble(), 1983);
    EXPECT_EQ(farm_70["producer_premium_per_100"].toDouble(), 1.80);
    EXPECT_TRUE(farm_70["chosen"].toBool());
}

TEST_F(ZavoCompare, MissingWholeFarmTableLeavesPremiumsEmptyWithAWarning) {
    // This data directory lacks the whole-farm table, so the run passes its own --data instead of
    // using run().
    const std::string sparse = write_missing_tables_data(space); // no whole-farm table
    ASSERT_FALSE(sparse.empty());
    const run_result result =
        space.run({"--data", sparse, "--scenario", "example.ini", "compare", "--format", "csv"});
    EXPECT_EQ(result.exit_status, 0);
    // The warning is printed once, with the zavo prefix, and the exit status stays 0.
    EXPECT_EQ(
        result.err,
        "zavo: warning: No whole-farm rating table for Illinois is loaded: whole-farm premiums cannot be "
        "rated.\n");
    const std::vector<std::string> lines = lines_of(result.out);
    ASSERT_EQ(lines.size(), 26u);
    // Unlike the tab table, CSV writes true/false and numbers without thousands separators. The
    // eight premium columns are empty and the note carries the reason.
    EXPECT_EQ(lines[22],
              ",Whole Farm,whole-farm,70,true,false,205.00,220.31,45164,,,,,,,,"
              "No whole-farm rating table for Illinois is loaded: whole-farm premiums cannot be rated.");
}

// An input no one can mean: Corn's units cells and every cell of the whole-farm
// page are empty with the reason, the reason goes to stderr and the exit
// status is 1; Soybeans' units are rated.
TEST_F(ZavoCompare, InputsThatCannotBeMeantLeaveTheirCellsEmpty) {
    std::vector<std::string> values = whole_farm_example_values();
    // Negative acres on a Corn unit make the input impossible to mean.
    values.push_back("Crop Acres 1 01=-100");
    space.write("refused.ini", settings_file(values));
    const std::string reason = "Crop Acres 1 01 = -100 is negative";
    // The same refusal must appear in compare and in batch.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"--data", data_dir, "--scenario", "refused.ini", "compare", "--format",
                                   "csv"},
          std::vector<std::string>{"--data", data_dir, "batch", "--format", "csv", "refused.ini"}}) {
        const run_result result = space.run(command);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
        for (const std::string& line : lines_of(result.out)) {
            // Soybeans' units must not carry the reason, since their figures are rated.
            if (line.find(",Soybeans,units,") != std::string::npos) {
                EXPECT_EQ(line.find(reason), std::string::npos) << line;
                continue;
            }
            if (line.find(",units,") == std::string::npos && line.find(",enterprise,") == std::string::npos &&
                line.find(",whole-farm,") == std::string::npos)
                continue; // the header
            // Only the place, the level and the marks are written: no acres, no figures.
            EXPECT_NE(line.find(",,,,,,,,,,," + reason), std::string::npos) << line;
        }
    }
}

TEST_F(ZavoCompare, CropAndWholeFarmPagesAsCsvAndJson) {
    const run_result crop = run({"crop", "1", "--format", "csv"});
    EXPECT_EQ(crop.exit_status, 0);
    const std::vector<std::string> lines = lines_of(crop.out);
    // Only the header is checked by text; the line count pins the page's size.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "unit,revenue_guarantee,premium_per_acre,total_premium,subsidy,producer_premium");

    const run_result farm = run({"whole-farm", "--format", "json"});
    EXPECT_EQ(farm.exit_status, 0);
    const QJsonObject top = QJsonDocument::fromJson(QByteArray::fromStdString(farm.out)).object();
    EXPECT_EQ(keys_of(top), (QSet<QString>{"records", "limited_line", "status_line", "notices"}));
    const QJsonArray rows = top["records"].toArray();
    ASSERT_EQ(rows.size(), 8);
    for (const QJsonValue& row : rows)
        EXPECT_EQ(keys_of(row.toObject()), documented_fields("### Whole-farm record fields"));
    // The last row's total matches the whole-farm premium at 70 in the compare output.
    EXPECT_EQ(rows[7].toObject()["total_premium"].toDouble(), 1983);
    // QJsonValue() is null, so an unrated crop is written as null rather than 0.
    EXPECT_EQ(rows[2].toObject()["total_premium"], QJsonValue()); // Spring Wheat is not rated
    EXPECT_EQ(top["status_line"].toString().toStdString().substr(0, 9), "0 covwf=7");

    const QSet<QString> crop_fields = documented_fields("### Crop record fields");
    const QJsonObject crop_json =
        QJsonDocument::fromJson(QByteArray::fromStdString(run({"crop", "1", "--format", "json"}).out))
            .object();
    EXPECT_EQ(keys_of(crop_json["records"].toArray()[0].toObject()), crop_fields);
    EXPECT_EQ(crop_json["records"].toArray()[0].toObject()["revenue_guarantee"].toDouble(),
              218.40); // 0.65 x 2.80 x 120

    // copy takes no --format, and xml is not a format; both are usage errors with exit status 2.
    EXPECT_EQ(run({"copy", "whole-farm", "--format", "csv"}).exit_status, 2);
    EXPECT_EQ(run({"compare", "--format", "xml"}).exit_status, 2);
}

TEST_F(ZavoCompare, BatchReportsABadFileAndRatesTheRest) {
    space.write("worked.ini", settings_file(worked_unit_values()));
    // The missing "]" makes broken.ini unreadable, and missing.ini is never written.
    space.write("broken.ini", "[Settings\nState FIPS=17\n");
    const run_result result =
        space.run({"--data", data_dir, "batch", "example.ini", "broken.ini", "missing.ini", "worked.ini"});
    // Bad files set the exit status to 1, but the good files are still rated and printed.
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find("broken.ini"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("missing.ini"), std::string::npos) << result.err;
    const std::vector<std::string> lines = lines_of(result.out);
    // Header, then for each good file Corn and Soybeans (units, enterprise) and the whole farm; the
    // worked scenario's Soybeans are ticked without units.
    ASSERT_EQ(lines.size(), 1u + 5u + 5u);
    EXPECT_EQ(lines[0].rfind("scenario\tcrop\tcrop_name\tstructure\t", 0), 0u);
    EXPECT_EQ(lines[5].rfind("example.ini\t\tWhole Farm\twhole-farm\t70\tyes\t", 0), 0u) << lines[5];
    EXPECT_EQ(lines[6].rfind("worked.ini\t1\tCorn\tunits\t75\tyes\t", 0), 0u) << lines[6];
    // The worked unit's guarantee of 252.00 per acre gives 25,200, and a premium of 16.33 per acre
    // gives 1,633, which fits 100 acres.
    EXPECT_NE(lines[6].find("\t252.00\t25,200\t16.33\t1,633\t"), std::string::npos) << lines[6];

    const run_result good =
        space.run({"--data", data_dir, "batch", "--format", "json", "example.ini", "worked.ini"});
    // Two good files give exit status 0 and five records each.
    EXPECT_EQ(good.exit_status, 0);
    EXPECT_EQ(
        QJsonDocument::fromJson(QByteArray::fromStdString(good.out)).object()["records"].toArray().size(),
        10);
}

TEST_F(ZavoCompare, QuotePdfHoldsTheWorkedFigures) {
    const run_result result = run({"quote", "--pdf", "quote.pdf", "--paper", "a4"});
    ASSERT_EQ(result.exit_status, 0) << result.err;
    QProcess pdftotext;
    // "-" sends the text to stdout. -layout keeps columns together, so each figure can be found as
    // one string.
    pdftotext.start("pdftotext",
                    {"-layout", QString::fromStdString((space.path() / "quote.pdf").string()), "-"});
    // Waits at most 30 seconds; a hang fails the test instead of blocking it.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const std::string text = pdftotext.readAllStandardOutput().toStdString();
    for (const char* expected :
         {"Premium Quote", "example.ini", "Illinois", "Adams", "225.68", "9.28", "1,160", "685", "475",
          "171.60", "784", "220.31", "9.67", "1,983", "1,171", "812", "Coverage Comparison"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    // quote without --pdf is a usage error.
    EXPECT_EQ(run({"quote"}).exit_status, 2);
    // A path whose directory does not exist fails at writing, so the status is 1 and the error
    // names the path.
    const run_result unwritable = run({"quote", "--pdf", "no/such/dir/quote.pdf"});
    EXPECT_EQ(unwritable.exit_status, 1);
    EXPECT_NE(unwritable.err.find("no/such/dir/quote.pdf"), std::string::npos);
}

} // namespace
