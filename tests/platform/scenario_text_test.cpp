// Texts a user writes into a scenario file reach the program as written, and
// files are named by the system's bytes, whatever their encoding.
#include "county/reference_data.h"
#include "model/farm_policy.h"
#include "model/quote_details.h"
#include "model/scenario.h"
#include "platform/ini_text.h"
#include "platform/qsettings_profile_store.h"
#include "platform/safe_file_write.h"
#include "platform/scenario_reader.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

namespace {

// Texts the INI rules would change if written plainly.
const std::string awkward_texts[] = {
    "Smith, John; Jr.",
    "North 40; Section 12",
    "@Point(1 2)",
    "a\rb",
    " lead and trail ",
    "x\x01"
    "1y",
    "C:\\fields\\north",
    "tab\there",
    "say \"hi\"",
    "a=b",
    "caf\xc3\xa9",
    "\x1b[1m",
    "del\x7f",
    "#1",
};

class ScenarioText : public ::testing::Test {
protected:
    ~ScenarioText() override {
        // Names Qt cannot spell, removed by their bytes.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(path(name), std::ios::binary);
        return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(unreadable)";
    }
    quote_details details_read(const std::string& name) const {
        farm_policy policy(data_);
        scenario_report report;
        EXPECT_EQ(read_scenario(policy, path(name), report), std::nullopt);
        return policy.quote;
    }

    const reference_data data_; // no tables: only the files' texts matter here

private:
    QTemporaryDir dir_;
    const std::string folder_ = QFile::encodeName(dir_.path()).toStdString();
};

TEST_F(ScenarioText, TheIniFormIsWhatQSettingsWrites) {
    for (const std::string& text : awkward_texts) {
        {
            QSettings settings(QString::fromStdString(path("form.ini")), QSettings::IniFormat);
            settings.clear();
            settings.setValue("Quote/Insured", QString::fromStdString(text));
        }
        EXPECT_EQ(read("form.ini"), "[Quote]\nInsured=" + qsettings_ini_form(text) + "\n") << text;
    }
}

TEST_F(ScenarioText, QuoteDetailsTheAppWritesReadBackExactly) {
    for (const std::string& text : awkward_texts) {
        farm_policy saved(data_);
        saved.quote.insured = text;
        saved.quote.farm = text + " farm";
        saved.quote.agent = text;
        saved.quote.agency = "agency " + text;
        saved.quote.crop_year = "2026";
        {
            qsettings_profile_store store(path("saved.ini"), qsettings_profile_store::ini_access::replace);
            save_scenario(saved, store);
            ASSERT_TRUE(store.flush());
        }
        EXPECT_EQ(details_read("saved.ini"), saved.quote) << text;
    }
}

TEST_F(ScenarioText, HandWrittenQuoteDetailsAreReadAsWritten) {
    const struct {
        std::string line;
        std::string read;
    } cases[] = {
        {"Insured=Smith, John; Jr.", "Smith, John; Jr."},
        {"Insured=North 40; Section 12", "North 40; Section 12"},
        {"Insured=@Point(1 2)", "@Point(1 2)"},
        {"Insured=ab\rcd", "ab\rcd"},
        {"Insured=Smith, John\r", "Smith, John"}, // a CRLF line end
        {"Insured=  padded  ", "padded"},
        // The app's own forms read as the app means them.
        {"Insured=\"2026, spring\"", "2026, spring"},
        {"Insured=C:\\\\fields", "C:\\fields"},
        {"Insured=@@Point(1 2)", "@Point(1 2)"},
    };
    for (const auto& c : cases) {
        write("hand.ini", "[Settings]\nState FIPS=17\n[Quote]\n" + c.line + "\n");
        EXPECT_EQ(details_read("hand.ini").insured, c.read) << c.line;
    }
    write("hand.ini", "[Settings]\nState FIPS=17\n[Quote]\nCrop%20Year=2026, spring\n");
    EXPECT_EQ(details_read("hand.ini").crop_year, "2026, spring");
}

TEST_F(ScenarioText, NamesThatAreNotUtf8AreReadAndWrittenByteForByte) {
    write("caf\xe9.ini", "[Settings]\nState FIPS=17\nCounty FIPS=3\n[Quote]\nInsured=Smith, John\n");
    farm_policy policy(data_);
    scenario_report report;
    EXPECT_EQ(read_scenario(policy, path("caf\xe9.ini"), report), std::nullopt);
    EXPECT_EQ(policy.inputs.county_fips, 3);
    EXPECT_EQ(policy.quote.insured, "Smith, John");

    EXPECT_EQ(write_file_safely(path("out\xff.pdf"), "%PDF-1.4", existing_file::replace_pdf), std::nullopt);
    EXPECT_EQ(read("out\xff.pdf"), "%PDF-1.4");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), {}), 2); // no temporary left
}

// A new file gets the permissions the user's umask gives; a replaced one keeps its own.
TEST_F(ScenarioText, AWrittenFileHasThePermissionsAFileWouldHave) {
    const mode_t mask = ::umask(022);
    EXPECT_EQ(write_file_safely(path("new.csv"), "a", existing_file::replace), std::nullopt);
    write("kept.csv", "old");
    ASSERT_EQ(::chmod(path("kept.csv").c_str(), 0640), 0);
    EXPECT_EQ(write_file_safely(path("kept.csv"), "new", existing_file::replace), std::nullopt);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(path("new.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat(path("kept.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(read("kept.csv"), "new");
}

} // namespace

// What the farmer buys: known choices read as written, one the program does not
// know warned about and saved back unchanged, a key of another spelling named.
TEST_F(ScenarioText, ChoicesOfWhatIsBoughtAreKeptAsWrittenAndUnknownOnesWarned) {
    write("choices.ini", "[Settings]\nState FIPS=17\n[Quote]\nCorn Structure=Enterprise\n"
                         "Soybeans Structure=Enterprise Unit\nWhole Farm Unit=maybe\nBarley Structur=Units\n"
                         "What-If Grid=sometimes\n");
    farm_policy policy(data_);
    scenario_report report;
    ASSERT_EQ(read_scenario(policy, path("choices.ini"), report), std::nullopt);
    const auto warned = [&](const std::string& words) {
        return std::count_if(report.warnings.begin(), report.warnings.end(),
                             [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    EXPECT_EQ(warned("[Quote] Corn Structure=Enterprise is not a choice the program knows"), 1);
    EXPECT_EQ(warned("[Quote] Whole Farm Unit=maybe is not a choice the program knows"), 1);
    EXPECT_EQ(warned("[Quote] Barley Structur is not a key the program reads"), 1);
    EXPECT_EQ(warned("[Quote] What-If Grid=sometimes is not a choice the program knows (No, Yes); it is "
                     "kept as written, and the quote prints no what-if grid"),
              1);
    EXPECT_EQ(report.warnings.size(), 4U);
    EXPECT_FALSE(what_if_grid_printed(policy.quote));
    // Nothing is bought on a value the program does not know, not even the units.
    EXPECT_EQ(bought_structure_of(policy.quote, crop_corn), std::nullopt);
    EXPECT_EQ(bought_structure_of(policy.quote, crop_soybeans), std::nullopt);
    EXPECT_EQ(bought_structure_of(policy.quote, crop_winter_wheat), bought_structure::units);
    policy.quote.whole_farm = "No";
    EXPECT_EQ(bought_structure_of(policy.quote, crop_soybeans), bought_structure::enterprise_unit);
    policy.quote.whole_farm = "maybe";

    {
        qsettings_profile_store store(path("saved.ini"), qsettings_profile_store::ini_access::replace);
        save_scenario(policy, store);
        ASSERT_TRUE(store.flush());
    }
    const std::string saved = read("saved.ini");
    for (const char* line : {"Corn%20Structure=Enterprise\n", "Soybeans%20Structure=Enterprise Unit\n",
                             "Whole%20Farm%20Unit=maybe\n", "What-If%20Grid=sometimes\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    EXPECT_EQ(details_read("saved.ini"), policy.quote);
}
