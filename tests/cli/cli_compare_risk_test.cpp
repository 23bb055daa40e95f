// zavo compare --risk: the payment fields, their assumptions and the budget.

#include "scenarios.h"
#include "zavo_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace zavo_test;

// Collects the field names listed in one table of docs/cli.md. A line starting with "#" switches
// the section on only when it equals the heading exactly, so any later heading ends it. Under the
// heading, each table row that starts with "| `" gives the text between that backtick and the next
// one. For example, "| `payment_chance` | ..." yields payment_chance. Rows under every other
// heading are skipped.
QSet<QString> documented_fields(const std::string& heading) {
    const std::vector<std::string> lines = lines_of(read_source_file("docs/cli.md"));
    QSet<QString> fields;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line.rfind("#", 0) == 0) {
            inside = line == heading;
            continue;
        }
        if (inside && line.rfind("| `", 0) == 0) {
            const std::size_t end = line.find('`', 3);
            fields.insert(QString::fromStdString(line.substr(3, end - 3)));
        }
    }
    return fields;
}

// Uses EXPECT rather than ASSERT, so a parse failure is reported and the test goes on. A document
// that fails to parse gives an empty object, so the caller gets an empty records array.
QJsonArray records_of(const std::string& out) {
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json.object()["records"].toArray();
}

// Each test gets a fresh workspace that holds the fixture data and an example.ini built from the
// whole-farm example values.
class ZavoCompareRisk : public ::testing::Test {
protected:
    workspace space;
    std::string data_dir;

    void SetUp() override {
        data_dir = write_fixture_data(space);
        // ASSERT in SetUp stops the test before any run if the fixture data could not be written.
        ASSERT_FALSE(data_dir.empty());
        space.write("example.ini", settings_file(whole_farm_example_values()));
    }
    // Prefixes --data and the scenario file, which is named relative to the workspace, so each
    // test passes only the command and its options.
    run_result run(const std::string& scenario, std::vector<std::string> command) const {
        std::vector<std::string> arguments{"--data", data_dir, "--scenario", scenario};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return space.run(arguments);
    }
};

TEST_F(ZavoCompareRisk, EveryRecordGainsTheDocumentedPaymentFields) {
    const QSet<QString> payment_fields = documented_fields("### Payment record fields");
    // The count is pinned, so a row added to or dropped from the documented payment table fails
    // here rather than silently narrowing the checks below.
    ASSERT_EQ(payment_fields.size(), 14);
    // The run without --risk is the baseline. The risk run must reproduce it exactly once the
    // payment fields are removed.
    const run_result plain = run("example.ini", {"compare", "--format", "json"});
    const run_result result = run(
        "example.ini", {"compare", "--risk", "--budget", "8", "--objective", "net-cost", "--format", "json"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    const QJsonArray records = records_of(result.out);
    const QJsonArray plain_records = records_of(plain.out);
    // Equal sizes let index k name the same record in both runs.
    ASSERT_EQ(records.size(), plain_records.size());
    std::map<QString, int> best;
    for (qsizetype k = 0; k < records.size(); ++k) {
        const QJsonObject record = records[k].toObject();
        QJsonObject without = record;
        for (const QString& field : payment_fields) {
            EXPECT_TRUE(record.contains(field)) << field.toStdString();
            without.remove(field);
        }
        // Removing every payment field must leave the plain record, so --risk only adds fields and
        // changes none.
        EXPECT_EQ(without, plain_records[k].toObject()) << "the premium fields stay as they are";
        EXPECT_GE(record["payment_chance"].toDouble(), 0.0);
        EXPECT_LE(record["payment_chance"].toDouble(), 1.0);
        // For example, a producer premium of 3.80 per acre with an expected payment of 1.00 per
        // acre must give a net cost of 2.80.
        EXPECT_NEAR(record["net_cost_per_acre"].toDouble(),
                    record["producer_premium_per_acre"].toDouble() -
                        record["expected_payment_per_acre"].toDouble(),
                    1e-9);
        // Only marked records are counted, per crop name. Each one must fit the 8-dollar-per-acre
        // budget.
        if (record["best_within_budget"].toBool()) {
            ++best[record["crop_name"].toString()];
            EXPECT_LE(record["producer_premium_per_acre"].toDouble(), 8.0);
        }
    }
    // Map equality also fails if any other crop name is marked, or if a crop is marked twice.
    EXPECT_EQ(best, (std::map<QString, int>{{"Corn", 1}, {"Soybeans", 1}, {"Whole Farm", 1}}));
}

// Without --budget the scenario's own [Budget] marks its tables: a crop
// without a budget marks nothing, a budget in dollars holds the dollars.
TEST_F(ZavoCompareRisk, TheScenariosOwnBudgetMarksItsTables) {
    // Corn gets a budget in dollars and Soybeans gets none. The objective comes from the file
    // rather than the command line.
    space.write("budget.ini", settings_file(whole_farm_example_values()) +
                                  "[Budget]\nCorn=1000 dollars\nObjective=guarantee\n");
    const run_result result = run("budget.ini", {"compare", "--risk", "--format", "json"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    // An empty stderr shows that the [Budget] keys are all read, with no warning.
    EXPECT_EQ(result.err, "");
    std::map<QString, int> best;
    for (const QJsonValue& value : records_of(result.out)) {
        const QJsonObject record = value.toObject();
        // The field is on every record, marked or not.
        ASSERT_TRUE(record.contains("best_within_budget"));
        if (record["best_within_budget"].toBool()) {
            ++best[record["crop_name"].toString()];
            // A dollar budget is compared against the total producer_premium, not the per-acre
            // figure used with --budget above.
            EXPECT_LE(record["producer_premium"].toDouble(), 1000.0);
        }
    }
    // Only Corn is marked: Soybeans and the whole farm, having no budget, mark nothing.
    EXPECT_EQ(best, (std::map<QString, int>{{"Corn", 1}}));
}

TEST_F(ZavoCompareRisk, TheSameSeedGivesTheSameBytes) {
    // Two runs with the same draws and the default seed must be byte-identical.
    const run_result first = run("example.ini", {"compare", "--risk", "--draws", "2000", "--format", "csv"});
    const run_result again = run("example.ini", {"compare", "--risk", "--draws", "2000", "--format", "csv"});
    // This run has no --format; only its exit status is checked. The seed comparison below repeats
    // it as CSV, so that both outputs share a format.
    const run_result other = run("example.ini", {"compare", "--risk", "--draws", "2000", "--seed", "9"});
    EXPECT_EQ(first.exit_status, 0);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(
        first.out,
        run("example.ini", {"compare", "--risk", "--draws", "2000", "--seed", "9", "--format", "csv"}).out);
    EXPECT_EQ(other.exit_status, 0);

    // The scenario's [Risk] draws and seed are what the command line overrides;
    // a key the program does not read is warned of.
    space.write("seeded.ini",
                settings_file(whole_farm_example_values()) + "[Risk]\nDraws=2000\nSeed=9\nDraw=50\n");
    // The file's Draws=2000 and Seed=9 must give the same bytes as passing those values on the
    // command line.
    const run_result seeded = run("seeded.ini", {"compare", "--risk", "--format", "csv"});
    EXPECT_EQ(
        seeded.out,
        run("example.ini", {"compare", "--risk", "--draws", "2000", "--seed", "9", "--format", "csv"}).out);
    EXPECT_NE(seeded.err.find("warning: [Risk] Draw is not a key the program reads; it is ignored"),
              std::string::npos)
        << seeded.err;
}

// The scenario is read once, by one reader: every command warns of the names
// no group reads, each once, whatever it goes on to do.
TEST_F(ZavoCompareRisk, EveryGroupsUnknownNamesAreWarnedOfOnceByEveryCommand) {
    // Unknown names are placed in three places: a line after the settings text, the [Quote] group
    // and the [Risk] group.
    space.write("unknown.ini",
                settings_file(whole_farm_example_values()) +
                    "Bogus=1\n[Quote]\nInsured=A. Farmer\nFoo=2\n[Risk]\nDraws=500\nDraw=50\n");
    const std::vector<std::string> warnings{
        "warning: Bogus = 1 is not a scenario value and is ignored",
        "warning: [Quote] Foo is not a key the program reads; it is ignored",
        "warning: [Risk] Draw is not a key the program reads; it is ignored"};
    // Three commands of different kinds must each give every warning.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"crop", "1"}, {"compare", "--risk"}, {"copy", "whole-farm"}}) {
        const run_result result = run("unknown.ini", command);
        EXPECT_EQ(result.exit_status, 0) << command.front();
        for (const std::string& warning : warnings) {
            const std::size_t at = result.err.find(warning);
            EXPECT_NE(at, std::string::npos) << command.front() << ": " << result.err;
            // Searching again from just past the first hit proves the warning is printed only
            // once.
            EXPECT_EQ(result.err.find(warning, at + 1), std::string::npos) << "twice: " << warning;
        }
    }
}

TEST_F(ZavoCompareRisk, AnAssumptionNoOneCanMeanLeavesThePaymentFieldsEmpty) {
    // The keys carry %20 for spaces, and the messages name them with spaces. The variability is
    // below 0 and the correlation is above 1.
    space.write("bad.ini", settings_file(whole_farm_example_values()) +
                               "[Risk]\nYield%20Variability%20Corn=-0.1\nCrop%20Price%20Correlation=1.2\n");
    const run_result result = run("bad.ini", {"compare", "--risk", "--format", "json"});
    // Rejected assumptions exit with 1, unlike the usage errors, which exit with 2.
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find("Yield Variability Corn must be 0 or more"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Crop Price Correlation must be a correlation from -1 to 1"),
              std::string::npos);
    // Records are still written: only the payment fields are null, while figures such as the
    // guarantee stay filled.
    for (const QJsonValue& value : records_of(result.out)) {
        const QJsonObject record = value.toObject();
        EXPECT_TRUE(record["expected_payment"].isNull());
        EXPECT_FALSE(record["guarantee"].isNull());
    }
}

TEST_F(ZavoCompareRisk, BatchAddsTheFieldsOnEachFilesAssumptions) {
    // Draws=5 falls below the 100 to 100000 range named in the expected message.
    space.write("bad.ini", settings_file(whole_farm_example_values()) + "[Risk]\nDraws=5\n");
    // Batch takes the scenario files as arguments, so space.run is called directly without
    // --scenario.
    const run_result result =
        space.run({"--data", data_dir, "batch", "example.ini", "bad.ini", "--risk", "--format", "json"});
    // One bad file makes the exit status 1, yet the records of both files are still printed.
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find("bad.ini: Draws must be a whole number from 100 to 100000"), std::string::npos)
        << result.err;
    const QJsonArray records = records_of(result.out);
    ASSERT_EQ(records.size(), 10); // per file: two crops x two structures, the whole farm
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        // expected_payment is null exactly on the bad.ini records and filled on the example.ini
        // ones.
        EXPECT_EQ(record["expected_payment"].isNull(), record["scenario"].toString() == "bad.ini");
        // This field is present even where the file's assumptions were refused.
        EXPECT_TRUE(record.contains("bad_year_revenue_uninsured_per_acre"));
    }
}

TEST_F(ZavoCompareRisk, UsageErrors) {
    struct usage_case {
        std::vector<std::string> command;
        const char* message;
    };
    // Every case runs against example.ini and must exit with 2. SCOPED_TRACE labels any failure
    // with the case's message.
    for (const usage_case& c : {
             usage_case{{"compare", "--draws", "500"},
                        "--draws, --seed, --budget and --objective need --risk"},
             {{"compare", "--risk", "--draws", "50"}, "--draws must be a whole number from 100 to 100000"},
             {{"compare", "--risk", "--seed", "-1"}, "--seed must be a whole number"},
             {{"compare", "--risk", "--budget", "ten"}, "--budget must be dollars per acre"},
             {{"compare", "--risk", "--budget", "10", "--objective", "cheap"},
              "--objective must be floor, guarantee or net-cost"},
             {{"compare", "--risk", "--objective", "floor"}, "--objective needs --budget"},
             {{"crop", "1", "--risk"}, "--risk applies to compare"},
         }) {
        SCOPED_TRACE(c.message);
        const run_result result = run("example.ini", c.command);
        EXPECT_EQ(result.exit_status, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

} // namespace

namespace {

TEST_F(ZavoCompareRisk, TheJsonCarriesEachCropsYieldModelWithWhatItsHistoryGave) {
    space.write("history.ini",
                settings_file(whole_farm_example_values()) +
                    "[Risk]\nYield History Corn=2019:150 2020:171.5 2021:162 2022:180 2023:130\n");
    const run_result result = run("history.ini", {"compare", "--risk", "--format", "json"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonArray crops = json["crop_yields"].toArray();
    ASSERT_EQ(crops.size(), 2);
    const QJsonObject corn = crops[0].toObject();
    EXPECT_EQ(corn["crop_name"].toString(), "Corn");
    EXPECT_EQ(corn["history_years"].toInt(), 5);
    EXPECT_EQ(corn["history_projected_year"].toInt(), 2024);
    EXPECT_NEAR(corn["history_weight"].toDouble(), 0.5, 1e-12);
    // Soybeans has no history line, so it has no history years, and its variability is the 0.18
    // checked next.
    EXPECT_TRUE(crops[1].toObject()["history_years"].isNull()) << "Soybeans has no history";
    EXPECT_NEAR(crops[1].toObject()["yield_variability"].toDouble(), 0.18, 1e-12);

    // Corn's chosen cells carry the variability its rates price; the others none.
    for (const QJsonValue value : json["records"].toArray()) {
        const QJsonObject record = value.toObject();
        // A record may carry implied_yield_variability only if it is chosen and its structure is
        // not whole-farm. Records without it are not checked further.
        const bool priced = !record["implied_yield_variability"].isNull();
        EXPECT_TRUE(!priced || (record["chosen"].toBool() && record["structure"] != "whole-farm"));
    }
}

} // namespace
