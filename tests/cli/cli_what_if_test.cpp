// zavo whatif: the comparison's cells in a season named by --price and --yield.

#include "scenarios.h"
#include "zavo_run.h"

#include "cli/command_line.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace zavo_test;

// The whole-farm example at round prices: Corn $4.00 on units of APH 120 (100
// insured acres) and 140 (25), guarantees at 75% $360 and $420 an acre, the
// enterprise unit $372; Soybeans $10.00 on one unit of APH 40 (80 acres); the
// whole farm at 70% $320.98 an acre over 205 acres, $65,800.90.
class ZavoWhatIf : public ::testing::Test {
protected:
    workspace space;
    std::string data_dir;

    void SetUp() override {
        data_dir = write_fixture_data(space);
        ASSERT_FALSE(data_dir.empty());
        write_scenario({});
    }
    void write_scenario(const std::vector<std::string>& more) const {
        std::vector<std::string> values = whole_farm_example_values();
        values.insert(values.end(), {"Price Corn=4", "Price Soybeans=10"});
        values.insert(values.end(), more.begin(), more.end());
        space.write("example.ini", settings_file(values));
    }
    run_result run(std::vector<std::string> command) const {
        std::vector<std::string> arguments{"--data", data_dir, "--scenario", "example.ini", "whatif"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return space.run(arguments);
    }
};

constexpr std::size_t corn_units_75 = 3;      // after the header, Corn's units at 65, 70, 75
constexpr std::size_t corn_enterprise_75 = 8; // then its enterprise unit
constexpr std::size_t whole_farm_70 = 22;     // after both crops' ten rows each

std::string joined(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : std::string(1, separator)) + field;
    return text;
}

TEST_F(ZavoWhatIf, EachCellPaysByThePolicysArithmetic) {
    const run_result result = run({"--price", "corn=3,2=9", "--yield", "corn=80%,soybeans=90%"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = lines_of(result.out);
    ASSERT_EQ(lines.size(), 1u + 20u + 5u);
    EXPECT_EQ(lines[0], joined(documented_fields("### What-if record fields"), '\t'));
    // Unit 1 96 bu x $3 pays $72 on 100 acres, unit 2 112 bu x $3 pays $84 on 25;
    // the same yield on both pays below 105 bu at $4, 140 bu (100% of APH) at $3.
    EXPECT_NE(lines[corn_units_75].find("\t3.0000\t80.00\t% of APH\t297.60\t74.40\t9,300.00\t"),
              std::string::npos)
        << lines[corn_units_75];
    EXPECT_NE(lines[corn_units_75].find("\t75.00\t105.00\t100.00\t140.00\t"
                                        "at $3.00, 75% units pay when your yields fall below 100% of APH\t"),
              std::string::npos)
        << lines[corn_units_75];
    // $37,200 of revenue against $46,500; $372 / $3 = 124 bu average.
    EXPECT_NE(lines[corn_enterprise_75].find("\t297.60\t74.40\t9,300.00\t"), std::string::npos)
        << lines[corn_enterprise_75];
    EXPECT_NE(lines[corn_enterprise_75].find(
                  "\t75.00\t93.00\t100.00\t124.00\t"
                  "at $3.00, 75% enterprise unit pays when your average yield falls below 124 bu/acre\t"),
              std::string::npos)
        << lines[corn_enterprise_75];
    // Corn $37,200 and Soybeans 36 bu x $9 x 80 = $25,920 against $65,800.90.
    EXPECT_EQ(lines[whole_farm_70].rfind("\tWhole Farm\twhole-farm\t70\tyes\t205.00\t320.98\t", 0), 0u)
        << lines[whole_farm_70];
    EXPECT_NE(lines[whole_farm_70].find("\t\t\t\t307.90\t13.08\t2,680.90\t"), std::string::npos)
        << lines[whole_farm_70];
}

TEST_F(ZavoWhatIf, TheHarvestOptionRaisesTheGuarantee) {
    const struct {
        std::vector<std::string> options;
        std::string units;
        std::string whole_farm;
    } cases[] = {
        // Corn at $5 and 60%: $360 and $420 an acre of revenue, the guarantees exactly.
        {{}, "\t372.00\t0.00\t0.00\t", "\t336.10\t0.00\t0.00\t"},
        // Raised by 5/4 to $450 and $525; the whole farm's by (62,000 x 5/4 + 32,000) / 94,000.
        {{"Harvest Guarantee Corn=1", "Harvest Guarantee Whole Farm=1"},
         "\t372.00\t93.00\t11,625.00\t",
         "\t336.10\t37.81\t7,751.05\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.empty() ? "without the option" : "with the option");
        write_scenario(c.options);
        const run_result result = run({"--price", "1=5", "--yield", "1=60%,2=70%"});
        EXPECT_EQ(result.exit_status, 0) << result.err;
        const std::vector<std::string> lines = lines_of(result.out);
        ASSERT_EQ(lines.size(), 26u);
        EXPECT_NE(lines[corn_units_75].find(c.units), std::string::npos) << lines[corn_units_75];
        EXPECT_NE(lines[whole_farm_70].find(c.whole_farm), std::string::npos) << lines[whole_farm_70];
    }
}

TEST_F(ZavoWhatIf, CsvAndJsonCarryTheDocumentedFields) {
    const std::vector<std::string> fields = documented_fields("### What-if record fields");
    const run_result csv = run({"--format", "csv"});
    EXPECT_EQ(csv.exit_status, 0);
    EXPECT_EQ(lines_of(csv.out).at(0), joined(fields, ','));

    const run_result json = run({"--yield", "corn=150", "--format", "json"});
    EXPECT_EQ(json.exit_status, 0);
    const QJsonObject top = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(top.keys(), (QStringList{"notices", "records", "whole_farm_note"}));
    const QJsonArray records = top["records"].toArray();
    ASSERT_EQ(records.size(), 25);
    for (const QJsonValue& record : records) {
        QStringList expected;
        for (const std::string& field : fields)
            expected.push_back(QString::fromStdString(field));
        expected.sort();
        EXPECT_EQ(record.toObject().keys(), expected);
    }
    // A yield an acre on every unit; a crop not named at its entered price and APH yield.
    const QJsonObject corn = records[0].toObject();
    EXPECT_EQ(corn["yield"].toDouble(), 150.0);
    EXPECT_EQ(corn["yield_unit"].toString(), "bu/acre");
    EXPECT_EQ(corn["harvest_price"].toDouble(), 4.0);
    const QJsonObject soybeans = records[10].toObject();
    EXPECT_EQ(soybeans["harvest_price"].toDouble(), 10.0);
    EXPECT_EQ(soybeans["yield"].toDouble(), 100.0);
    EXPECT_EQ(soybeans["yield_unit"].toString(), "% of APH");
    EXPECT_TRUE(records[24].toObject()["harvest_price"].isNull());
}

TEST_F(ZavoWhatIf, ValuesNoOneCanMeanAreRefusedNamingTheOption) {
    const struct {
        std::vector<std::string> options;
        std::string message;
    } usage_errors[] = {
        {{"--price", "4.20"},
         "--price takes CROP=PRICE, several separated by commas (corn=4.20,2=10.50), not \"4.20\""},
        {{"--price", "oats=3"}, "--price: no crop \"oats\" (give its number, 1 to 7, or its name)"},
        {{"--price", "8=3"}, "--price: no crop \"8\" (give its number, 1 to 7, or its name)"},
        {{"--price", "corn=0"}, "--price: the harvest price of Corn must be a number above 0, not \"0\""},
        {{"--price", "corn=nan"}, "--price: the harvest price of Corn must be a number above 0, not \"nan\""},
        {{"--price", "corn=3,Corn=4"}, "--price names Corn more than once"},
        {{"--price", "corn=3", "--price", "soybeans=9"}, "--price is given more than once"},
        {{"--yield", "soybeans=-1%"},
         "--yield: the yield of Soybeans must be a percentage of APH (80%) or bu/acre (150), 0 or more, not "
         "\"-1%\""},
        {{"--yield", "1=lots"},
         "--yield: the yield of Corn must be a percentage of APH (80%) or bu/acre (150), 0 or more, not "
         "\"lots\""},
    };
    for (const auto& c : usage_errors) {
        const run_result result = run(c.options);
        EXPECT_EQ(result.exit_status, 2) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "zavo: " + c.message + "\n" + usage_text());
    }
    const run_result elsewhere =
        space.run({"--data", data_dir, "--scenario", "example.ini", "compare", "--yield", "1=80%"});
    EXPECT_EQ(elsewhere.exit_status, 2);
    EXPECT_EQ(lines_of(elsewhere.err).at(0), "zavo: --yield applies to whatif");

    // A crop the scenario does not rate: the figures are written, the crop named back.
    const run_result unrated = run({"--price", "canola=0.25"});
    EXPECT_EQ(unrated.exit_status, 1);
    EXPECT_EQ(lines_of(unrated.out).size(), 26u);
    EXPECT_EQ(unrated.err, "zavo: --price names Canola, which the scenario does not rate\n");
}

} // namespace
