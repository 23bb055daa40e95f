/*
 * Tests how farm_policy writes its inputs to the "Settings" group of a profile store and reads
 * them back. save_settings names farm-wide keys directly, crop keys by display name or crop
 * number, and unit keys by crop and two-digit unit number. Flags and counts are stored as
 * integers, doubles as six-decimal strings. load_settings reads over the current inputs and keeps
 * the current value where integer text cannot be read. It then derives county yields from the
 * loaded FIPS codes. A German numeric locale checks that the stored texts always use a decimal
 * point.
 */
#include "fixtures.h"

#include "county/crops.h"
#include "county/reference_data.h"
#include "county/state_table.h"
#include "model/farm_policy.h"
#include "model/memory_profile_store.h"
#include "text/c_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <set>
#include <string>

namespace {

using kind = memory_profile_store::value_kind;

const reference_data& fixture() {
    // Built once on first use and shared by every test that needs the two-county fixture.
    static const reference_data data = fixtures::illinois_adams_and_bond_fixture();
    return data;
}

// Fields are offset from the seed so that swapped keys would show on load; seed 2 gives APH yield
// 122, read back as "APH Yield 1 02".
void fill_unit(insurance_unit& unit, double seed) {
    unit.optional_unit = true;
    unit.aph_rate = seed + 0.01;
    unit.acres = seed + 100.0;
    unit.county_yield = seed + 50.0;
    unit.aph_yield = seed + 120.0;
    unit.share = 0.5;
    unit.written_agreement_rate = seed + 0.02;
    unit.short_rate_factor = 0.75;
    unit.fn_or_fo_factor = 0.875;
}

// Two Corn units and one Barley unit, with every stored input changed.
void change_every_stored_input(farm_policy& p) {
    // The county is changed before refreshing so that the derived county values come from county
    // 5.
    p.inputs.county_fips = 5;
    p.refresh_county_values();
    p.inputs.harvest_guarantee[crop_corn] = true;
    p.inputs.sections[crop_soybeans] = 3;
    p.inputs.price[crop_corn] = 3.1234567;
    p.inputs.price_volatility[crop_spring_wheat] = 0.25;
    p.inputs.coverage_level[crop_canola] = 70;
    p.inputs.pp_select[crop_corn] = 2;
    p.inputs.pp_select_enterprise[crop_barley] = 1;
    p.inputs.harvest_guarantee_whole_farm = true;
    p.inputs.pp_select_whole_farm = 2;
    p.set_unit_count(crop_corn, 2);
    fill_unit(*p.inputs.units(crop_corn).at(0), 1.0);
    fill_unit(*p.inputs.units(crop_corn).at(1), 2.0);
    // The second Corn unit turns its optional flag off so that both flag values go through the
    // store.
    p.inputs.units(crop_corn).at(1)->optional_unit = false;
    p.set_unit_count(crop_barley, 1);
    fill_unit(*p.inputs.units(crop_barley).at(0), 3.0);
}

// Each pattern takes the crop number, then the unit number padded to two digits, as in "Short Rate
// 6 01" for the first Barley unit.
const char* const unit_patterns[] = {"Optional Units %d %02d",    "APH Rate %d %02d",   "Crop Acres %d %02d",
                                     "County Yield %d %02d",      "APH Yield %d %02d",  "Crop Share %d %02d",
                                     "Written Agreement %d %02d", "Short Rate %d %02d", "FN or FO %d %02d"};

TEST(Settings, SaveWritesTheExpectedNamesKindsAndTexts) {
    farm_policy p(fixture());
    change_every_stored_input(p);
    memory_profile_store store;
    p.save_settings(store);

    // The expected keys: four farm-wide, five per crop by name and three per crop by number, and
    // nine for each of Corn units 1 and 2 and Barley unit 1.
    std::set<std::string> expected{"State FIPS", "County FIPS", "Harvest Guarantee Whole Farm",
                                   "Prevented Planting Select Whole Farm"};
    for (const int crop : all_crops()) {
        const std::string_view name = crop_display_name(crop);
        for (const char* pattern :
             {"Harvest Guarantee %s", "Sections %s", "Price %s", "Price Volatility %s", "Units %s"})
            expected.insert(c_format(pattern, name));
        for (const char* pattern :
             {"Coverage %d", "Prevented Planting Select %d", "Prevented Planting Select Enterprise %d"})
            expected.insert(c_format(pattern, crop));
    }
    for (const auto& [crop, unit] : {std::pair{1, 1}, {1, 2}, {6, 1}})
        for (const char* pattern : unit_patterns)
            expected.insert(c_format(pattern, crop, unit));
    std::set<std::string> stored;
    for (const auto& [name, value] : store.section("Settings"))
        stored.insert(name);
    // Comparing the sets catches both extra and missing keys.
    EXPECT_EQ(stored, expected);

    using stored_value = memory_profile_store::stored_value;
    // Doubles carry six decimals, so 3.1234567 is stored as "3.123457". Coverage levels are
    // strings and flags are integers. The untouched defaults for Soybeans and Winter Wheat are
    // written the same way.
    const std::pair<const char*, stored_value> texts[] = {
        {"State FIPS", {"17", kind::integer}},
        {"County FIPS", {"5", kind::integer}},
        {"Harvest Guarantee Corn", {"1", kind::integer}},
        {"Harvest Guarantee Soybeans", {"0", kind::integer}},
        {"Sections Soybeans", {"3", kind::integer}},
        {"Price Corn", {"3.123457", kind::string}},
        {"Price Soybeans", {"6.600000", kind::string}},
        {"Price Volatility Spring Wheat", {"0.250000", kind::string}},
        {"Units Corn", {"2", kind::integer}},
        {"Units Barley", {"1", kind::integer}},
        {"Units Winter Wheat", {"0", kind::integer}},
        {"Coverage 4", {"70", kind::string}},
        {"Coverage 1", {"65", kind::string}},
        {"Prevented Planting Select 1", {"2", kind::integer}},
        {"Prevented Planting Select Enterprise 6", {"1", kind::integer}},
        {"Harvest Guarantee Whole Farm", {"1", kind::integer}},
        {"Prevented Planting Select Whole Farm", {"2", kind::integer}},
        {"Optional Units 1 01", {"1", kind::integer}},
        {"Optional Units 1 02", {"0", kind::integer}},
        {"APH Yield 1 02", {"122.000000", kind::string}},
        {"County Yield 6 01", {"53.000000", kind::string}},
        {"Short Rate 6 01", {"0.750000", kind::string}},
        {"FN or FO 1 01", {"0.875000", kind::string}},
    };
    for (const auto& [name, value] : texts)
        EXPECT_EQ(store.value("Settings", name), value) << name;
}

TEST(Settings, LoadRebuildsTheSavedPolicy) {
    farm_policy original(fixture());
    change_every_stored_input(original);
    memory_profile_store store;
    original.save_settings(store);

    farm_policy loaded(fixture());
    loaded.load_settings(store);
    EXPECT_EQ(loaded.inputs.state_fips, 17);
    EXPECT_EQ(loaded.inputs.county_fips, 5);
    // 120.5 is the fixture's Corn yield for county 5, derived again from the loaded codes.
    EXPECT_EQ(loaded.derived.county_yield[crop_corn], 120.5);
    EXPECT_EQ(loaded.inputs.harvest_guarantee, original.inputs.harvest_guarantee);
    EXPECT_EQ(loaded.inputs.sections, original.inputs.sections);
    // The loaded price is the value of the six-decimal text, not the original 3.1234567.
    EXPECT_EQ(loaded.inputs.price[crop_corn], 3.123457);
    EXPECT_EQ(loaded.inputs.price[crop_soybeans],
              6.6); // the widened float default comes back as the double nearest 6.6
    EXPECT_EQ(loaded.inputs.price_volatility, original.inputs.price_volatility);
    EXPECT_EQ(loaded.inputs.coverage_level, original.inputs.coverage_level);
    EXPECT_EQ(loaded.inputs.pp_select, original.inputs.pp_select);
    EXPECT_EQ(loaded.inputs.pp_select_enterprise, original.inputs.pp_select_enterprise);
    EXPECT_TRUE(loaded.inputs.harvest_guarantee_whole_farm);
    EXPECT_EQ(loaded.inputs.pp_select_whole_farm, 2);

    for (const int crop : all_crops()) {
        const unit_list& want = original.inputs.units(crop);
        const unit_list& got = loaded.inputs.units(crop);
        ASSERT_EQ(got.count(), want.count()) << crop;
        for (int i = 0; i < want.count(); ++i) {
            const insurance_unit& a = *want.at(i);
            const insurance_unit& b = *got.at(i);
            EXPECT_EQ(b.optional_unit, a.optional_unit);
            EXPECT_EQ(b.aph_rate, a.aph_rate);
            EXPECT_EQ(b.acres, a.acres);
            EXPECT_EQ(b.county_yield, a.county_yield); // the stored one, not the county's
            EXPECT_EQ(b.aph_yield, a.aph_yield);
            EXPECT_EQ(b.share, a.share);
            EXPECT_EQ(b.written_agreement_rate, a.written_agreement_rate);
            EXPECT_EQ(b.short_rate_factor, a.short_rate_factor);
            EXPECT_EQ(b.fn_or_fo_factor, a.fn_or_fo_factor);
        }
    }
}

TEST(Settings, FirstRunKeepsTheDefaultsThroughTheirOwnText) {
    memory_profile_store empty;
    farm_policy p(fixture());
    // With nothing stored, every read keeps its default and load writes nothing back.
    p.load_settings(empty);
    EXPECT_EQ(p.inputs.state_fips, 17);
    EXPECT_EQ(p.inputs.county_fips, 1);
    EXPECT_EQ(p.derived.county_yield[crop_corn], 116.0);
    for (const int crop : all_crops())
        EXPECT_EQ(p.inputs.units(crop).count(), 0);
    EXPECT_EQ(p.inputs.coverage_level[crop_corn], 65);
    EXPECT_EQ(p.inputs.sections[crop_corn], 1);
    // "2.800000" read back: the double nearest 2.8, no longer the widened float.
    EXPECT_EQ(p.inputs.price[crop_corn], 2.8);
    EXPECT_EQ(p.inputs.price[crop_soybeans], 6.6);
    EXPECT_EQ(p.inputs.price_volatility[crop_soybeans], 0.18);
    // Not stored, so untouched.
    EXPECT_EQ(p.inputs.pp_factor_plus5[crop_corn], 1.0199999809265137);
    EXPECT_TRUE(empty.section("Settings").empty());
}

// The interface tells an absent value by reading it with two defaults; the
// in-memory store answers directly, and must agree on texts equal to those.
TEST(Settings, InMemoryStoreTellsAbsentValuesFromStoredDefaultTexts) {
    memory_profile_store store;
    // "0" and "1" must still read as present texts; only a missing key or section gives nullopt.
    store.set_raw("Settings", "Zero", "0");
    store.set_raw("Settings", "One", "1", memory_profile_store::value_kind::integer);
    EXPECT_EQ(store.read_text("Settings", "Zero"), "0");
    EXPECT_EQ(store.read_text("Settings", "One"), "1");
    EXPECT_EQ(store.read_text("Settings", "Absent"), std::nullopt);
    EXPECT_EQ(store.read_text("Elsewhere", "Zero"), std::nullopt);
}

TEST(Settings, FewerUnitsLeaveStaleValuesThatTheNextLoadIgnores) {
    farm_policy p(fixture());
    p.set_unit_count(crop_corn, 3);
    p.inputs.units(crop_corn).at(0)->aph_yield = 140.0;
    memory_profile_store store;
    p.save_settings(store);
    // The second save lowers the count but does not erase the keys of units 2 and 3.
    p.set_unit_count(crop_corn, 1);
    p.save_settings(store);

    EXPECT_EQ(store.raw_text("Settings", "Units Corn"), "1");
    EXPECT_TRUE(store.contains("Settings", "APH Yield 1 02"));
    EXPECT_TRUE(store.contains("Settings", "APH Yield 1 03"));
    farm_policy next(fixture());
    next.load_settings(store);
    ASSERT_EQ(next.inputs.units(crop_corn).count(), 1);
    // Only the stored count of units is read, so the stale keys are ignored and unit 1 keeps its
    // 140 bu.
    EXPECT_EQ(next.inputs.units(crop_corn).at(0)->aph_yield, 140.0);
}

TEST(Settings, UnreadableIntegersKeepTheCurrentValue) {
    struct integer_case {
        const char* text;
        int expected; // "Sections Corn", default 1
    };
    // The whole text must be an integer that fits in 32 bits, with surrounding spaces allowed.
    // "2147483648" is one past the maximum and keeps the default 1, while INT32_MIN itself loads.
    const integer_case cases[] = {
        {"4", 4},   {" 42 ", 42}, {"-5", -5}, {"abc", 1},        {"12abc", 1},
        {"nan", 1}, {"1.5", 1},   {"", 1},    {"2147483648", 1}, {"-2147483648", INT32_MIN},
        {"1,5", 1},
    };
    for (const auto& c : cases) {
        memory_profile_store store;
        store.set_raw("Settings", "Sections Corn", c.text, kind::integer);
        farm_policy p(fixture());
        p.load_settings(store);
        EXPECT_EQ(p.inputs.sections[crop_corn], c.expected) << '"' << c.text << '"';
    }
}

TEST(Settings, StringsReadByPrefixAndNonFiniteAsZero) {
    struct double_case {
        const char* text;
        double expected;
    };
    // Scenario numbers are decimal: "0x10" reads by the 0 it starts with.
    const double_case doubles[] = {
        {"3.5", 3.5}, {"  3.5xyz", 3.5}, {"1,5", 1.0},   {"abc", 0.0},     {"", 0.0},     {"nan", 0.0},
        {"inf", 0.0}, {"-inf", 0.0},     {"1e400", 0.0}, {"-0.25", -0.25}, {"0x10", 0.0},
    };
    for (const auto& c : doubles) {
        memory_profile_store store;
        store.set_raw("Settings", "Price Corn", c.text);
        store.set_raw("Settings", "Units Corn", "1", kind::integer);
        store.set_raw("Settings", "APH Yield 1 01", c.text);
        farm_policy p(fixture());
        p.load_settings(store);
        EXPECT_EQ(p.inputs.price[crop_corn], c.expected) << '"' << c.text << '"';
        ASSERT_EQ(p.inputs.units(crop_corn).count(), 1);
        EXPECT_EQ(p.inputs.units(crop_corn).at(0)->aph_yield, c.expected) << '"' << c.text << '"';
    }

    // Coverage text reads its leading integer: "70.9" gives 70 and " 80x" gives 80, while text
    // with no number gives 0.
    const std::pair<const char*, int> coverages[] = {{"70", 70}, {"70.9", 70}, {" 80x", 80},
                                                     {"abc", 0}, {"", 0},      {"90", 90}};
    for (const auto& [text, expected] : coverages) {
        memory_profile_store store;
        store.set_raw("Settings", "Coverage 4", text);
        farm_policy p(fixture());
        p.load_settings(store);
        EXPECT_EQ(p.inputs.coverage_level[crop_canola], expected) << '"' << text << '"';
    }
}

TEST(Settings, StoredCountsAndCodesOutOfRangeLoadSafely) {
    // Unit counts are held within 0..7: 2000000000 and 8 give 7, −3 gives 0, and unreadable text
    // keeps the current 0.
    const std::pair<const char*, int> counts[] = {{"2000000000", 7}, {"8", 7}, {"7", 7}, {"-3", 0}, {"x", 0}};
    for (const auto& [text, expected] : counts) {
        memory_profile_store store;
        store.set_raw("Settings", "Units Soybeans", text, kind::integer);
        farm_policy p(fixture());
        p.load_settings(store);
        EXPECT_EQ(p.inputs.units(crop_soybeans).count(), expected) << text;
    }

    // Not validated: an unknown state loads unchanged and has no county yields.
    memory_profile_store store;
    store.set_raw("Settings", "State FIPS", "99", kind::integer);
    store.set_raw("Settings", "Units Corn", "1", kind::integer);
    farm_policy p(fixture());
    p.load_settings(store);
    EXPECT_EQ(p.inputs.state_fips, 99);
    // An unknown state code matches no county, so all seven county yields are zero, as is a new
    // unit's county yield.
    EXPECT_EQ(p.derived.county_yield, (std::array<double, 7>{}));
    ASSERT_EQ(p.inputs.units(crop_corn).count(), 1);
    EXPECT_EQ(p.inputs.units(crop_corn).at(0)->county_yield, 0.0);
}

TEST(Settings, LoadingIntoAListThatHasUnitsStopsAtSeven) {
    memory_profile_store store;
    store.set_raw("Settings", "Units Corn", "5", kind::integer);
    farm_policy p(fixture());
    p.set_unit_count(crop_corn, 4);
    p.load_settings(store);
    // The result is 7, not 5: with four units already present, the list ends at its cap of seven.
    EXPECT_EQ(p.inputs.units(crop_corn).count(), 7);
}

class german_numbers {
public:
    // Switches LC_NUMERIC to a German locale, which writes a comma as the decimal mark, and
    // restores the previous locale when destroyed.
    german_numbers() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // The name is copied because setlocale may return null, and its returned text can be
        // overwritten by later setlocale calls.
        saved_ = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name)) {
                active_ = true;
                break;
            }
    }
    ~german_numbers() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

TEST(Settings, StoredTextsDoNotDependOnTheLocale) {
    german_numbers german;
    if (!german.active())
        GTEST_SKIP() << "no German locale installed";
    farm_policy p(fixture());
    change_every_stored_input(p);
    memory_profile_store store;
    p.save_settings(store);
    // A formatter that followed the locale would write "3,123457" here.
    EXPECT_EQ(store.raw_text("Settings", "Price Corn"), "3.123457");
    EXPECT_EQ(store.raw_text("Settings", "Crop Acres 1 01"), "101.000000");

    farm_policy loaded(fixture());
    loaded.load_settings(store);
    EXPECT_EQ(loaded.inputs.price[crop_corn], 3.123457);
    EXPECT_EQ(loaded.inputs.units(crop_corn).at(0)->acres, 101.0);
}

} // namespace
