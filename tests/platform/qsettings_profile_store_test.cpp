#include "county/crops.h"
#include "county/reference_data.h"
#include "model/farm_policy.h"
#include "model/scenario.h"
#include "platform/qsettings_profile_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include <sys/stat.h>

namespace {

using access = qsettings_profile_store::ini_access;
using status = qsettings_profile_store::store_status;

std::string read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void write_file(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class QSettingsStore : public ::testing::Test {
protected:
    std::string path(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }
    QString qpath(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    const reference_data data_;

private:
    QTemporaryDir dir_;
};

// A price, a coverage level, two Corn units and a Barley unit changed.
void change_a_few_inputs(farm_policy& p) {
    p.inputs.price[crop_corn] = 3.1234567;
    p.inputs.coverage_level[crop_canola] = 70;
    p.set_unit_count(crop_corn, 2);
    p.inputs.units(crop_corn).at(0)->aph_yield = 150.5;
    p.inputs.units(crop_corn).at(1)->optional_unit = true;
    p.set_unit_count(crop_barley, 1);
    p.inputs.units(crop_barley).at(0)->share = 0.5;
}

TEST_F(QSettingsStore, SettingsRoundTripThroughAnIniFile) {
    farm_policy original(data_);
    change_a_few_inputs(original);
    {
        qsettings_profile_store store(path("scenario.ini"), access::replace);
        original.save_settings(store);
        ASSERT_TRUE(store.flush());
    }
    const std::string text = read_file(qpath("scenario.ini"));
    for (const char* line :
         {"[Settings]", "State%20FIPS=17", "Price%20Corn=3.123457", "Coverage%204=70", "Units%20Corn=2",
          "Units%20Barley=1", "Units%20Soybeans=0", "APH%20Yield%201%2001=150.500000",
          "Optional%20Units%201%2002=1", "Crop%20Share%206%2001=0.500000"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    qsettings_profile_store store(path("scenario.ini"), access::read);
    ASSERT_TRUE(store.ok());
    farm_policy loaded(data_);
    loaded.load_settings(store);
    EXPECT_EQ(loaded.inputs.price[crop_corn], 3.123457);
    EXPECT_EQ(loaded.inputs.price[crop_soybeans], 6.6);
    EXPECT_EQ(loaded.inputs.coverage_level[crop_canola], 70);
    ASSERT_EQ(loaded.inputs.units(crop_corn).count(), 2);
    EXPECT_EQ(loaded.inputs.units(crop_corn).at(0)->aph_yield, 150.5);
    EXPECT_TRUE(loaded.inputs.units(crop_corn).at(1)->optional_unit);
    ASSERT_EQ(loaded.inputs.units(crop_barley).count(), 1);
    EXPECT_EQ(loaded.inputs.units(crop_barley).at(0)->share, 0.5);
}

TEST_F(QSettingsStore, HandWrittenValuesReadByTheRules) {
    // Plain keys with blanks and escaped ones both count; a value with a comma
    // arrives as a list and reads by its prefix.
    write_file(qpath("hand.ini"), "[Settings]\n"
                                  "State FIPS=99\n"
                                  "County%20FIPS=5\n"
                                  "Price Corn=1,5\n"
                                  "Price Soybeans=nan\n"
                                  "Price Volatility Corn=inf\n"
                                  "Sections Corn=abc\n"
                                  "Sections Soybeans= 4 \n"
                                  "Units Corn=2000000000\n"
                                  "Units Barley=1,5\n"
                                  "APH Yield 1 01=  12.5 bushels\n"
                                  "Coverage 4=\"70,5\"\n");
    qsettings_profile_store store(path("hand.ini"), access::read);
    ASSERT_TRUE(store.ok());
    farm_policy p(data_);
    p.load_settings(store);
    EXPECT_EQ(p.inputs.state_fips, 99);
    EXPECT_EQ(p.inputs.county_fips, 5);
    EXPECT_EQ(p.inputs.price[crop_corn], 1.0);
    EXPECT_EQ(p.inputs.price[crop_soybeans], 0.0);
    EXPECT_EQ(p.inputs.price_volatility[crop_corn], 0.0);
    EXPECT_EQ(p.inputs.sections[crop_corn], 1);
    EXPECT_EQ(p.inputs.sections[crop_soybeans], 4);
    EXPECT_EQ(p.inputs.units(crop_corn).count(), 7);
    EXPECT_EQ(p.inputs.units(crop_barley).count(), 0);
    EXPECT_EQ(p.inputs.units(crop_corn).at(0)->aph_yield, 12.5);
    EXPECT_EQ(p.inputs.coverage_level[crop_canola], 70);
}

// A store opened for reading answers from one pass over its section; it
// must read every name as QSettings itself does in a store that takes writes.
TEST_F(QSettingsStore, ReadOnlyStoreReadsAsQSettingsDoes) {
    write_file(qpath("hand.ini"), "[Settings]\n"
                                  "Price Corn=3.5\n"
                                  "Crop%20Acres%201%2001=120\n"
                                  "Units Corn = 2 \n"
                                  "Coverage 1=75,5\n"
                                  "Empty=\n"
                                  "Quoted=\"a, b\"\n"
                                  "Group\\Inner=7\n"
                                  "[Other]\n"
                                  "Price Corn=9\n");
    qsettings_profile_store read_only(path("hand.ini"), access::read);
    qsettings_profile_store updatable(path("hand.ini"), access::update);
    ASSERT_TRUE(read_only.ok());
    for (const char* section : {"Settings", "Other", "Missing"})
        for (const char* name : {"Price Corn", "Crop Acres 1 01", "Units Corn", "Coverage 1", "Empty",
                                 "Quoted", "Group/Inner", "Group", "Inner", "Absent", "price corn"}) {
            EXPECT_EQ(read_only.read_text(section, name), updatable.read_text(section, name))
                << section << "/" << name;
            EXPECT_EQ(read_only.read_integer(section, name, -1), updatable.read_integer(section, name, -1))
                << section << "/" << name;
        }
    EXPECT_EQ(read_only.read_text("Settings", "Crop Acres 1 01"), std::optional<std::string>("120"));
    EXPECT_EQ(read_only.read_text("Settings", "Absent"), std::nullopt);
}

TEST_F(QSettingsStore, UnreadableFilesAreReportedNotShownAsDefaults) {
    qsettings_profile_store missing(path("absent.ini"), access::read);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.status(), status::missing);
    EXPECT_NE(describe_status(missing).find("cannot read"), std::string::npos);
    EXPECT_NE(describe_status(missing).find("absent.ini"), std::string::npos);

    ASSERT_TRUE(QDir(qpath("")).mkdir(QStringLiteral("folder.ini")));
    qsettings_profile_store folder(path("folder.ini"), access::read);
    EXPECT_FALSE(folder.ok());
    EXPECT_EQ(folder.status(), status::unreadable);

    write_file(qpath("broken.ini"), "[Settings\nState FIPS=38\n");
    qsettings_profile_store broken(path("broken.ini"), access::read);
    EXPECT_EQ(broken.status(), status::format_error);
    EXPECT_NE(describe_status(broken).find("cannot read"), std::string::npos);

    write_file(qpath("empty.ini"), "");
    qsettings_profile_store empty(path("empty.ini"), access::read);
    EXPECT_TRUE(empty.ok());
    EXPECT_EQ(describe_status(empty), "");
}

TEST_F(QSettingsStore, ReadAccessNeverChangesTheFile) {
    const std::string original = "[Settings]\nState%20FIPS=38\n";
    write_file(qpath("keep.ini"), original);
    {
        qsettings_profile_store store(path("keep.ini"), access::read);
        store.write_integer("Settings", "State FIPS", 17);
        store.write_string("Settings", "Price Corn", "1.000000");
        store.flush();
        EXPECT_EQ(store.read_integer("Settings", "State FIPS", 0), 38);
    }
    EXPECT_EQ(read_file(qpath("keep.ini")), original);
}

TEST_F(QSettingsStore, UpdateKeepsOtherValuesAndReplaceStartsEmpty) {
    write_file(qpath("file.ini"), "[Settings]\nOther=x\n[Elsewhere]\nKept=1\n");
    {
        qsettings_profile_store store(path("file.ini"), access::update);
        store.write_integer("Settings", "State FIPS", 19);
    }
    {
        qsettings_profile_store store(path("file.ini"), access::read);
        EXPECT_EQ(store.read_string("Settings", "Other", "-"), "x");
        EXPECT_EQ(store.read_integer("Elsewhere", "Kept", 0), 1);
        EXPECT_EQ(store.read_integer("Settings", "State FIPS", 0), 19);
    }
    {
        qsettings_profile_store store(path("file.ini"), access::replace);
        store.write_integer("Settings", "County FIPS", 3);
    }
    qsettings_profile_store store(path("file.ini"), access::read);
    EXPECT_EQ(store.read_string("Settings", "Other", "-"), "-");
    EXPECT_EQ(store.read_integer("Elsewhere", "Kept", 0), 0);
    EXPECT_EQ(store.read_integer("Settings", "State FIPS", 0), 0);
    EXPECT_EQ(store.read_integer("Settings", "County FIPS", 0), 3);
}

TEST_F(QSettingsStore, ScenarioExtrasRoundTrip) {
    farm_policy original(data_);
    change_a_few_inputs(original);
    original.inputs.crop_selected[crop_sunflower] = false;
    original.inputs.whole_farm_coverage_level = 75;
    original.inputs.pp_factor_plus5[crop_spring_wheat] = 1.08;
    {
        qsettings_profile_store store(path("scenario.ini"), access::replace);
        save_scenario(original, store);
    }
    qsettings_profile_store store(path("scenario.ini"), access::read);
    farm_policy loaded(data_);
    load_scenario(loaded, store);
    EXPECT_FALSE(loaded.inputs.crop_selected[crop_sunflower]);
    EXPECT_EQ(loaded.inputs.whole_farm_coverage_level, 75);
    EXPECT_EQ(loaded.inputs.pp_factor_plus5[crop_spring_wheat], 1.08);
    EXPECT_EQ(loaded.inputs.units(crop_corn).count(), 2);
}

TEST_F(QSettingsStore, GermanLocaleDoesNotChangeTheStoredTexts) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    const QLocale saved_qt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    farm_policy original(data_);
    change_a_few_inputs(original);
    original.inputs.state_fips = 38000; // an integer that would take a group separator
    {
        qsettings_profile_store store(path("german.ini"), access::replace);
        original.save_settings(store);
    }
    const std::string text = read_file(qpath("german.ini"));
    EXPECT_NE(text.find("Price%20Corn=3.123457"), std::string::npos) << text;
    EXPECT_NE(text.find("State%20FIPS=38000"), std::string::npos) << text;
    qsettings_profile_store store(path("german.ini"), access::read);
    farm_policy loaded(data_);
    loaded.load_settings(store);
    EXPECT_EQ(loaded.inputs.price[crop_corn], 3.123457);
    EXPECT_EQ(loaded.inputs.state_fips, 38000);

    QLocale::setDefault(saved_qt);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The user's own store, in a configuration folder of the test's own.
class UserStore : public QSettingsStore {
protected:
    void SetUp() override {
        saved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", qpath("config").toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(qpath("config/Tolvan")));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }
    std::string file() const { return path("config") + "/Tolvan/Zavo Calculator 2002.conf"; }

private:
    QByteArray saved_;
};

TEST_F(UserStore, IsTheApplicationsOwnFile) {
    {
        qsettings_profile_store store;
        ASSERT_TRUE(store.ok());
        EXPECT_EQ(store.location(), file());
        // The file QSettings itself would use for the application.
        EXPECT_EQ(store.location(),
                  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tolvan", "Zavo Calculator 2002")
                      .fileName()
                      .toStdString());
        EXPECT_TRUE(store.set_aside_notice().empty());
        farm_policy p(data_);
        change_a_few_inputs(p);
        p.save_settings(store);
    }
    qsettings_profile_store store;
    farm_policy loaded(data_);
    loaded.load_settings(store);
    EXPECT_EQ(loaded.inputs.price[crop_corn], 3.123457);
    EXPECT_EQ(loaded.inputs.units(crop_corn).count(), 2);
    EXPECT_NE(read_file(QString::fromStdString(file())).find("[Settings]"), std::string::npos);
    // The window placement's view of it reads the same file.
    EXPECT_EQ(store.open_same_store()->value("Settings/Units Corn").toInt(), 2);
}

// A FIFO would block QSettings for good and a huge file stall it: neither is
// opened. The app renames it aside and starts afresh beside it; the tool
// (read access) leaves it where it is. Either says what became of it.
TEST_F(UserStore, AFileThatFailsTheChecksIsSetAsideWithANotice) {
    struct bad_file {
        const char* kind;
        const char* reason;
    };
    const bad_file cases[] = {{"fifo", "is a FIFO, not a regular file"},
                              {"oversized", "larger than 1 MiB (1048577 bytes)"}};
    for (const bad_file& bad : cases) {
        const std::string why = "cannot read " + file() + ": " + bad.reason;
        const auto make_bad_file = [&] {
            if (std::string(bad.kind) == "fifo") {
                ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
            } else {
                std::string text = "[Settings]\nUnits%20Corn=3\n";
                text.resize(1024 * 1024 + 1, '\n');
                write_file(QString::fromStdString(file()), text);
            }
        };
        make_bad_file();
        {
            qsettings_profile_store tool(qsettings_profile_store::user_access::read);
            EXPECT_EQ(tool.set_aside_notice(),
                      why + "; the remembered inputs are not used and the defaults apply");
            farm_policy p(data_);
            p.load_settings(tool);
            EXPECT_EQ(p.inputs.units(crop_corn).count(), 0) << bad.kind;
            EXPECT_EQ(tool.open_same_store(), nullptr);
        }
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file()))) << bad.kind;

        const std::string aside = file() + ".set-aside";
        {
            qsettings_profile_store app;
            EXPECT_EQ(app.set_aside_notice(),
                      why + "; it was renamed to " + aside + " and the inputs start from their defaults");
            farm_policy p(data_);
            p.load_settings(app);
            EXPECT_EQ(p.inputs.units(crop_corn).count(), 0) << bad.kind;
            change_a_few_inputs(p);
            p.save_settings(app);
            EXPECT_TRUE(app.flush());
        }
        // Kept for the user; the next run reads the new file without a word.
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(aside))) << bad.kind;
        qsettings_profile_store next;
        EXPECT_EQ(next.set_aside_notice(), "");
        farm_policy loaded(data_);
        loaded.load_settings(next);
        EXPECT_EQ(loaded.inputs.units(crop_corn).count(), 2) << bad.kind;

        // Another bad file later does not take the place of the first one set aside.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(file())));
        make_bad_file();
        EXPECT_NE(qsettings_profile_store().set_aside_notice().find(aside + "-2 "), std::string::npos);
        QFile::remove(QString::fromStdString(aside));
        QFile::remove(QString::fromStdString(aside + "-2"));
    }
}

} // namespace
