// Column layouts of the B-value tables, the data summary and the export of a
// data set as the three files.

#include "county/crops.h"
#include "county/reference_parser.h"
#include "county/reference_summary.h"
#include "county/state_table.h"
#include "fixtures.h"
#include "model/policy_inputs.h"
#include "rating/column_layout.h"
#include "rating/columns.h"
#include "rating/reference_export.h"
#include "rating/whole_farm_labels.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Compares two data sets state slot by state slot: county rows field by field and in order, then
// the columns and values of both B-value tables. A county count that differs stops the comparison
// through ASSERT_EQ before any row is indexed.
void expect_same_tables(const reference_data& read, const reference_data& written) {
    for (std::size_t slot = 0; slot < rated_state_count; ++slot) {
        ASSERT_EQ(read.counties[slot].size(), written.counties[slot].size()) << slot;
        for (std::size_t row = 0; row < read.counties[slot].size(); ++row) {
            const county_record& a = read.counties[slot][row];
            const county_record& b = written.counties[slot][row];
            EXPECT_EQ(a.county_fips, b.county_fips);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.county_yield, b.county_yield) << a.name;
            EXPECT_EQ(a.region_flag, b.region_flag) << a.name;
            EXPECT_EQ(a.high_coverage, b.high_coverage) << a.name;
        }
        // Table values are compared exactly, so a float that changes through the text round trip
        // fails here.
        EXPECT_EQ(read.single_crop[slot].columns, written.single_crop[slot].columns) << slot;
        EXPECT_EQ(read.single_crop[slot].values, written.single_crop[slot].values) << slot;
        EXPECT_EQ(read.whole_farm[slot].columns, written.whole_farm[slot].columns) << slot;
        EXPECT_EQ(read.whole_farm[slot].values, written.whole_farm[slot].values) << slot;
    }
}

// The built-in counties and tables, with made-up tables for Illinois's whole
// farm, Minnesota and North Dakota holding awkward values: the float nearest a
// five-decimal text, a tiny one, a negative zero and whole numbers.
reference_data export_fixture() {
    // The data starts from the built-in tables and only the chosen tables are replaced; state_slot
    // turns each FIPS code into a slot index.
    reference_data data = builtin_reference_data();
    const auto slot = [](int fips) { return static_cast<std::size_t>(state_slot(fips)); };
    data.whole_farm[slot(17)] = fixtures::illinois_fixture().whole_farm[slot(17)];
    data.single_crop[slot(27)] = fixtures::make_table(15, 12, fixtures::test_coefficient);
    // Values cycle through four kinds by (row + column) mod 4, so each kind lands in many rows and
    // columns.
    data.whole_farm[slot(38)] = fixtures::make_table(330, 114, [](int row, int column) {
        switch ((row + column) % 4) {
        case 0:
            // The float nearest a five-decimal text: the export must write it so that reading back
            // gives this exact float.
            return -0.07727f;
        case 1:
            return 1.0e-7f;
        case 2:
            return -0.0f;
        default:
            return static_cast<float>(column);
        }
    });
    return data;
}

// The state's region of a layout column's label.
region region_named(const rated_state& state, const std::string& label) {
    // Linear search by label. A label that matches no region, such as the empty label Illinois
    // columns carry, gives region::none.
    for (const rating_region& area : state.regions)
        if (area.label == label)
            return area.id;
    return region::none;
}

} // namespace

// For each rated state the layout is numbered 0, 1, 2 and so on. b_value_column, given a column's
// region, crop and harvest option, must return that same index.
TEST(ColumnLayout, SingleCropColumnsFollowTheColumnRule) {
    for (const rated_state& state : rated_states()) {
        const std::vector<single_crop_column_info> layout = single_crop_layout(state.state_fips);
        ASSERT_EQ(static_cast<int>(layout.size()), state.single_crop_columns) << state.name;
        for (std::size_t k = 0; k < layout.size(); ++k) {
            const single_crop_column_info& info = layout[k];
            EXPECT_EQ(info.column, static_cast<int>(k)) << state.name;
            EXPECT_EQ(b_value_column(state.state_fips, region_named(state, info.region), info.crop_number,
                                     info.harvest_option),
                      info.column)
                << state.name << " column " << k;
        }
    }
    // Within a region, columns alternate without and with the harvest option. Column 5 is MN-N
    // spring wheat with the option, and column 6 starts MN-S with corn.
    const std::vector<single_crop_column_info> minnesota = single_crop_layout(27);
    EXPECT_EQ(minnesota[5].region, "MN-N");
    EXPECT_EQ(minnesota[5].crop_number, crop_spring_wheat);
    EXPECT_TRUE(minnesota[5].harvest_option);
    EXPECT_EQ(minnesota[6].region, "MN-S");
    EXPECT_EQ(minnesota[6].crop_number, crop_corn);
    EXPECT_EQ(single_crop_layout(46)[0].region, "SD-E");
    EXPECT_EQ(single_crop_layout(46)[0].crop_number, crop_winter_wheat);
    EXPECT_EQ(single_crop_layout(46)[8].region, "SD-W");
    EXPECT_TRUE(single_crop_layout(17)[0].region.empty());
    // State code 3 gives an empty layout.
    EXPECT_TRUE(single_crop_layout(3).empty());
}

// Each whole-farm layout has as many entries as the state's column count, numbered in order.
TEST(ColumnLayout, WholeFarmColumnsCoverTheTableWithTheDumpLabels) {
    for (const rated_state& state : rated_states()) {
        const std::vector<whole_farm_column_info> layout = whole_farm_layout(state.state_fips);
        ASSERT_EQ(static_cast<int>(layout.size()), state.whole_farm_columns) << state.name;
        for (std::size_t k = 0; k < layout.size(); ++k)
            EXPECT_EQ(layout[k].column, static_cast<int>(k)) << state.name;
    }
    // Minnesota's first block serves southern counties, South Dakota's western ones.
    const std::vector<whole_farm_column_info> minnesota = whole_farm_layout(27);
    EXPECT_EQ(minnesota[0].label, "MN-SRRR000");
    EXPECT_EQ(minnesota[9].label, "MN-NCCC000");
    EXPECT_EQ(whole_farm_layout(46)[3].label, "SD-WCC0000");
    EXPECT_EQ(whole_farm_layout(46)[10].label, "SD-ERR0000");
    EXPECT_EQ(whole_farm_layout(18)[1].label, "INCC0000");
    const std::vector<whole_farm_column_info> north_dakota = whole_farm_layout(38);
    EXPECT_EQ(north_dakota[30].label, "NDRR0000");
    EXPECT_EQ(north_dakota[113].label, "ND0000CC");
    EXPECT_EQ(combination_crops(north_dakota[46].combination_code), "Corn, Spring Wheat");

    // The same label the B Value Dump prints for the column's crops.
    policy_inputs inputs;
    inputs.state_fips = 27;
    // Selecting the first three crops with the whole-farm harvest guarantee in Minnesota's north
    // region must give the label of layout column 9.
    inputs.crop_selected = {{true, true, true, false, false, false, false}};
    inputs.harvest_guarantee_whole_farm = true;
    EXPECT_EQ(whole_farm_column_label(inputs, region::minnesota_north), minnesota[9].label);
}

TEST(ReferenceSummary, CountsPerStateAndAbsentTables) {
    // The fixture's summary has 16 entries.
    const std::vector<state_data_summary> summary = summarise_reference_data(fixtures::multi_state_fixture());
    ASSERT_EQ(summary.size(), 16u);
    // Finds a state's entry by FIPS code; a code with no entry gives a value-initialised summary.
    const auto of = [&summary](int fips) {
        for (const state_data_summary& state : summary)
            if (state.state_fips == fips)
                return state;
        return state_data_summary{};
    };
    EXPECT_EQ(of(17).counties, 2);
    EXPECT_EQ(of(17).single_crop_columns, 4);
    EXPECT_EQ(of(18).whole_farm_columns, 2); // Indiana reads Illinois's table
    EXPECT_EQ(of(18).single_crop_columns, 0);
    EXPECT_EQ(of(38).whole_farm_columns, 114);
    EXPECT_EQ(of(5).counties, 0);
}

TEST(ReferenceExport, ReadingBackGivesIdenticalTables) {
    const reference_data data = export_fixture();
    // Exports the data as three texts and parses them back. Table-for-table equality with the
    // source shows that the export writes every compared field so it reads back unchanged.
    const reference_texts texts = reference_export_texts(data);
    const reference_load_result read =
        parse_reference_texts(texts.counties, texts.single_crop_b_values, texts.whole_farm_b_values);
    ASSERT_TRUE(read.ok()) << read.errors.front();
    expect_same_tables(*read.data, data);

    // The built-in tables too.
    const reference_texts built_in = reference_export_texts(builtin_reference_data());
    const reference_load_result built_in_read =
        parse_reference_texts(built_in.counties, built_in.single_crop_b_values, built_in.whole_farm_b_values);
    ASSERT_TRUE(built_in_read.ok()) << built_in_read.errors.front();
    expect_same_tables(*built_in_read.data, builtin_reference_data());
}

TEST(ReferenceExport, CommentsNameEveryStatesColumns) {
    // Every state's comment, whether its table is present or not.
    const reference_texts texts = reference_export_texts(fixtures::illinois_fixture());
    // Each state's comment lists every column with its region, crop and R or C option, whether or
    // not the state's table is in the data.
    EXPECT_NE(texts.single_crop_b_values.find("# Minnesota (27): 12 columns: 0 MN-N Corn R; 1 MN-N Corn C;"),
              std::string::npos);
    EXPECT_NE(texts.single_crop_b_values.find("# Arkansas (5): 6 columns: 0 Corn R;"), std::string::npos);
    EXPECT_NE(
        texts.whole_farm_b_values.find("# Illinois (17) (also read by Indiana): 2 columns: 0 ILRR0000 1 "
                                       "ILCC0000\n"),
        std::string::npos);
    // Indiana gets no comment of its own; it is named on Illinois's line.
    EXPECT_EQ(texts.whole_farm_b_values.find("# Indiana"), std::string::npos);
    // A data line is tab-separated: 17 and 0, then Illinois's four values in five-decimal text.
    EXPECT_NE(texts.single_crop_b_values.find("\n17\t0\t-0.07727\t-0.09442\t-0.06656\t-0.06977\n"),
              std::string::npos);
}
