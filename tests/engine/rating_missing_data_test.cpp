// Pages on data that lacks a table: the figures built on it are not rated
// (never 0, never a minimum-rate substitute); guarantees still are.

#include "county/crops.h"
#include "county/state_table.h"
#include "fixtures.h"
#include "model/farm_policy.h"
#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"
#include "rating_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using row_texts = std::array<std::string, 5>;
using missing = std::vector<missing_rating_data>;

// Position of Illinois in the per-state table arrays. The first test checks that state_slot(17)
// maps here, so this constant and that check must change together.
constexpr std::size_t illinois_slot = 3;

// Starts from the full Illinois fixture and resets only the chosen tables to default values. Each
// case therefore differs from the complete data by exactly the tables named.
reference_data illinois_without(bool single_crop, bool whole_farm) {
    reference_data data = fixtures::illinois_fixture();
    if (single_crop)
        data.single_crop[illinois_slot] = {};
    if (whole_farm)
        data.whole_farm[illinois_slot] = {};
    return data;
}

// The worked Corn and Soybeans example on a data set.
struct example {
    // Members initialize in declaration order, so data is moved in before policy(data) runs. The
    // alert sink is attached before the example loads, so alerts raised while loading are recorded
    // too.
    explicit example(reference_data fixture_data) : data(std::move(fixture_data)), policy(data) {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
    }
    reference_data data;
    fixtures::recorded_alerts alerts;
    farm_policy policy;
};

// Picks rows 0 and 1 (Corn and Soybeans) and row 7 (the whole-farm row). Each row gives five
// texts: guarantee per acre, premium per acre, total premium, subsidy and producer premium, as the
// worked 1,160 / 685 / 475 for Corn shows.
std::array<row_texts, 3> shown_rows(const whole_farm_page_figures& figures) {
    return {whole_farm_page_row_texts(figures.rows[0]), whole_farm_page_row_texts(figures.rows[1]),
            whole_farm_page_row_texts(figures.rows[7])};
}

} // namespace

TEST(MissingData, WholeFarmPageByTablesPresent) {
    // Guards the slot constant: if the mapping moves, the emptied tables would belong to another
    // state and every case below would be meaningless.
    ASSERT_EQ(state_slot(17), static_cast<int>(illinois_slot));
    struct row {
        const char* name;
        reference_data data;
        std::array<row_texts, 3> corn_soybeans_farm;
        missing what;
    };
    // With the single-crop table gone, the farm row's premiums go blank even though the whole-farm
    // table is still present. Only single_crop_table is reported, and every guarantee keeps its
    // worked value.
    const row rows[] = {
        {"complete: the worked figures, unchanged",
         fixtures::illinois_fixture(),
         {{{"225.68", "9.28", "1,160", "685", "475"},
           {"171.60", "9.80", "784", "463", "321"},
           {"220.31", "9.67", "1,983", "1,171", "812"}}},
         {}},
        {"no whole-farm table: no whole-farm premium",
         illinois_without(false, true),
         {{{"225.68", "9.28", "1,160", "685", "475"},
           {"171.60", "9.80", "784", "463", "321"},
           {"220.31", "", "", "", ""}}},
         {missing_rating_data::whole_farm_table}},
        {"no single-crop table: guarantees only",
         illinois_without(true, false),
         {{{"225.68", "", "", "", ""}, {"171.60", "", "", "", ""}, {"220.31", "", "", "", ""}}},
         {missing_rating_data::single_crop_table}},
    };
    // Each case builds a fresh example, so policy, figures and recorded alerts never carry over
    // from the previous data set.
    for (const row& r : rows) {
        example farm(r.data);
        const whole_farm_page_figures figures = fixtures::show_whole_farm_page(farm.policy);
        EXPECT_EQ(shown_rows(figures), r.corn_soybeans_farm) << r.name;
        EXPECT_EQ(figures.missing_data, r.what) << r.name;
        // Missing data is reported only through missing_data. It produces no limited line and no
        // alert text.
        EXPECT_EQ(figures.limited_line, "") << r.name;
        EXPECT_TRUE(farm.alerts.texts.empty()) << r.name;
    }
}

TEST(MissingData, NoMinimumRateStandsInForAMissingWholeFarmTable) {
    example farm(illinois_without(false, true));
    const whole_farm_page_figures figures = fixtures::show_whole_farm_page(farm.policy);
    // The arithmetic raises the zero regression to the minimum rate; the page
    // must not show that as the whole-farm premium.
    EXPECT_TRUE(figures.results.rate_limited);
    EXPECT_FALSE(figures.rows[7].premiums_rated);
    EXPECT_EQ(whole_farm_page_row_texts(figures.rows[7]), (row_texts{"220.31", "", "", "", ""}));
    // The limited line stays empty even though rate_limited is true, because the limit came from
    // an unrated premium.
    EXPECT_EQ(figures.limited_line, "");
}

TEST(MissingData, CropPageWithoutSingleCropTableRatesGuaranteesOnly) {
    for (const bool table_present : {true, false}) {
        // The table is removed exactly when table_present is false, so both passes rate the same
        // unit.
        reference_data data = illinois_without(!table_present, false);
        farm_policy policy(data);
        policy.inputs.coverage_level[crop_corn] = 75;
        fixtures::add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
        const crop_page_results page = fixtures::show_crop_page(policy, crop_corn);
        ASSERT_TRUE(page.rows[0].has_value());
        // The guarantee is 0.75 x 2.80 x 120 = 252, with coverage 75 set above. It is the same in
        // both passes because guarantees need no table.
        EXPECT_EQ(page.rows[0]->revenue_guarantee, 252.00);
        EXPECT_EQ(page.premiums_rated(), table_present);
        if (table_present) {
            EXPECT_EQ(page.rows[0]->total_premium, 1633);
            // rfind(..., 0) == 0 is a prefix test. Only the text up to "Ent Prem=0." is pinned
            // here; the enterprise digits are not.
            EXPECT_EQ(page.rate_summary_line->rfind(
                          "CtyYld=116.000000 ppfactc=1.000000 Premium1=0.064800 Ent Prem=0.", 0),
                      0u);
        } else {
            EXPECT_EQ(page.missing_data, missing{missing_rating_data::single_crop_table});
            // Without the table the two rate fields print empty, while the county yield and factor
            // still print.
            EXPECT_EQ(*page.rate_summary_line, "CtyYld=116.000000 ppfactc=1.000000 Premium1= Ent Prem=");
        }
    }
}

TEST(MissingData, ACountyWithoutYieldsHasNoneSupplied) {
    const reference_data data = fixtures::minnesota_without_tables_fixture();
    farm_policy policy(data);
    policy.inputs.state_fips = 27;
    policy.inputs.county_fips = 1; // Aitkin: no yield for any crop
    fixtures::add_unit(policy, crop_corn, 100, 1.0, 120, 116, 0.05);
    const crop_page_results page = fixtures::show_crop_page(policy, crop_corn);
    // Both gaps are listed, county yields first, since the single-crop rating cannot proceed
    // without them.
    EXPECT_EQ(page.missing_data,
              (missing{missing_rating_data::county_yields, missing_rating_data::single_crop_table}));
    EXPECT_EQ(page.rows[0]->revenue_guarantee, 218.40); // 0.65 x 2.80 x 120: guarantees need no table
}
