// The comparison's fields: one table read by every output, the record
// writers that hold each row to its header, the chart series.

#include "fixtures.h"

#include "model/farm_policy.h"
#include "rating/coverage_comparison.h"
#include "rating/record_table.h"
#include "risk/comparison_fields.h"
#include "risk/comparison_view.h"
#include "risk/coverage_chart_series.h"
#include "risk/coverage_risk.h"
#include "risk/decision_view.h"
#include "text/field_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// The first-column `names` of the docs/cli.md table under the heading.
std::vector<std::string> documented_fields(const std::string& heading) {
    std::ifstream in(std::string(ZAVO_SOURCE_DIR) + "/docs/cli.md");
    std::vector<std::string> fields;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) {
            inside = line == heading;
            continue;
        }
        if (inside && line.rfind("| `", 0) == 0)
            fields.push_back(line.substr(3, line.find('`', 3) - 3));
    }
    return fields;
}

std::vector<std::string> keys_of_groups(const std::set<field_group>& groups) {
    std::vector<std::string> keys;
    for (const comparison_field& field : comparison_fields())
        if (groups.count(field.group))
            keys.emplace_back(field.key);
    return keys;
}

class ComparisonFields : public ::testing::Test {
protected:
    reference_data data = fixtures::illinois_fixture();
    fixtures::recorded_alerts alerts;
    farm_policy policy{data};

    void SetUp() override {
        policy.alerts = &alerts;
        fixtures::load_whole_farm_example(policy);
    }
};

TEST(ComparisonFieldTable, KeysAreUniqueGroupedInRecordOrderAndDocumented) {
    std::set<std::string_view> keys;
    int last_group = -1;
    for (const comparison_field& field : comparison_fields()) {
        EXPECT_TRUE(keys.insert(field.key).second) << field.key;
        EXPECT_GE(static_cast<int>(field.group), last_group) << field.key << " out of its group's place";
        last_group = static_cast<int>(field.group);
        EXPECT_FALSE(field.header.empty()) << field.key;
        EXPECT_EQ(&comparison_field_named(field.key), &field);
    }
    EXPECT_THROW(comparison_field_named("no_such_field"), std::out_of_range);
    EXPECT_EQ(documented_fields("### Comparison record fields"),
              keys_of_groups({field_group::place, field_group::premiums, field_group::note}));
    EXPECT_EQ(documented_fields("### Payment record fields"),
              keys_of_groups({field_group::payments, field_group::budget}));
}

TEST(ComparisonFieldTable, AnOutputTakesWholeGroupsWithTheNoteLast) {
    for (const bool payments : {false, true})
        for (const bool budget : {false, true}) {
            const std::vector<std::string> keys = field_keys(comparison_output_fields(payments, budget));
            std::set<field_group> groups{field_group::place, field_group::premiums, field_group::note};
            if (payments)
                groups.insert(field_group::payments);
            if (budget)
                groups.insert(field_group::budget);
            EXPECT_EQ(keys, keys_of_groups(groups));
            EXPECT_EQ(keys.back(), "note");
        }
}

TEST_F(ComparisonFields, EveryRowHasAValueForEveryFieldAndACellKnowsItsRecord) {
    const coverage_comparison comparison = compare_coverage(policy.inputs, data);
    const std::vector<coverage_record> records = comparison_records(comparison);
    ASSERT_FALSE(records.empty());
    for (std::size_t k = 0; k < records.size(); ++k)
        EXPECT_EQ(records[k].cell.record, k);
    for (const crop_coverage_table& table : comparison.crops)
        for (const crop_coverage_row& row : table.rows) {
            EXPECT_EQ(records[row.units.record].crop_number, table.crop_number);
            EXPECT_EQ(records[row.enterprise.record].structure, unit_structure::enterprise);
            EXPECT_EQ(records[row.enterprise.record].coverage_level, row.coverage_level);
        }

    risk_assumptions assumptions;
    assumptions.draws = 500;
    const risk_assessment assessment = assess_coverage_risk(policy.inputs, data, assumptions, records);
    const std::vector<budget_verdict> verdicts(records.size());
    const record_table table = comparison_record_table(records, &assessment, &verdicts);
    EXPECT_EQ(table.fields, field_keys(comparison_output_fields(true, true)));
    for (const std::vector<table_value>& row : table.rows)
        EXPECT_EQ(row.size(), table.fields.size());
    // Refused or not, a cell's row is as wide as the header.
    const record_table without_payments = comparison_record_table(records);
    EXPECT_EQ(without_payments.rows.front().size(), without_payments.fields.size());
}

TEST(RecordWriters, RefuseARowOfAnotherWidthThanItsHeader) {
    record_table table;
    table.fields = {"crop", "premium", "note"};
    table.rows = {{table_value::of_number(1, 0), table_value::of_number(12.5, 2), table_value::of_text("")}};
    EXPECT_NO_THROW(write_csv(table));
    for (const std::size_t width : {std::size_t{2}, std::size_t{4}}) {
        record_table wrong = table;
        wrong.rows.front().resize(width, table_value::none());
        EXPECT_THROW(write_tab_separated(wrong), std::logic_error) << width;
        EXPECT_THROW(write_csv(wrong), std::logic_error) << width;
        EXPECT_THROW(write_json(wrong, {}, {}), std::logic_error) << width;
    }
}

TEST_F(ComparisonFields, ChartSeriesFollowTheRecordsOfTheirCrop) {
    const std::vector<coverage_record> records = comparison_records(compare_coverage(policy.inputs, data));
    risk_assumptions assumptions;
    assumptions.draws = 500;
    const risk_assessment assessment = assess_coverage_risk(policy.inputs, data, assumptions, records);
    const std::vector<coverage_chart_series> corn = chart_series_of(crop_corn, records, assessment);
    ASSERT_EQ(corn.size(), 2U);
    EXPECT_EQ(corn[0].structure, unit_structure::units);
    EXPECT_EQ(corn[1].structure, unit_structure::enterprise);
    for (const coverage_chart_series& line : corn)
        for (const coverage_chart_point& point : line.points) {
            const auto record = std::find_if(records.begin(), records.end(), [&](const coverage_record& r) {
                return r.crop_number == crop_corn && r.structure == line.structure &&
                       r.coverage_level == point.coverage_level;
            });
            ASSERT_NE(record, records.end());
            const std::size_t k = static_cast<std::size_t>(record - records.begin());
            EXPECT_EQ(point.producer_premium_per_acre, record->cell.premiums->producer_premium_per_acre);
            EXPECT_EQ(point.expected_payment_per_acre, assessment.figures[k]->expected_payment_per_acre);
        }
    EXPECT_TRUE(any_chart_figure(corn));
    const std::vector<coverage_chart_series> farm = chart_series_of(0, records, assessment);
    ASSERT_EQ(farm.size(), 1U);
    EXPECT_EQ(farm[0].structure, unit_structure::whole_farm);
    EXPECT_FALSE(any_chart_figure(chart_series_of(crop_canola, records, assessment)));
}

// The window's cells, without widgets: what each says and marks.
TEST_F(ComparisonFields, TheViewMarksCellsAsTheirRecordsAndTheBudgetSay) {
    const coverage_comparison comparison = compare_coverage(policy.inputs, data);
    const std::vector<coverage_record> records = comparison_records(comparison);
    risk_assumptions assumptions;
    assumptions.draws = 500;
    const risk_assessment payments = assess_coverage_risk(policy.inputs, data, assumptions, records);
    coverage_budget budget;
    budget.crop.fill(budget_limit{8.0, budget_basis::per_acre});
    budget.whole_farm = budget_limit{8.0, budget_basis::per_acre};
    const std::vector<budget_verdict> verdicts = judge_budget(records, payments, budget);
    const std::vector<comparison_view_table> tables =
        comparison_view(comparison, records, payments, verdicts);
    ASSERT_EQ(tables.size(), comparison.crops.size() + 1);
    EXPECT_EQ(tables.back().crop_number, 0);

    const comparison_view_table& corn = tables.front();
    const std::size_t premiums = comparison_view_premium_columns().size();
    const std::size_t payment_columns = comparison_view_payment_columns().size();
    ASSERT_EQ(corn.headers.size(), 1 + 2 * (premiums + payment_columns));
    EXPECT_EQ(corn.headers[1], "Units\nGuarantee\n$/acre");
    EXPECT_EQ(corn.column_structure[1 + premiums], unit_structure::enterprise);
    EXPECT_EQ(corn.column_structure[1 + 2 * premiums], unit_structure::units);
    int best = 0;
    for (std::size_t r = 0; r < corn.rows.size(); ++r) {
        const std::vector<comparison_view_cell>& row = corn.rows[r];
        ASSERT_EQ(row.size(), corn.headers.size());
        EXPECT_EQ(row[0].text, std::to_string(corn.levels[r]) + "%");
        const coverage_cell& units = comparison.crops.front().rows[r].units;
        const coverage_risk& paid = payments.figures[units.record].value();
        EXPECT_EQ(row[1].chosen, units.chosen);
        EXPECT_EQ(row[1].lowest, units.lowest);
        // Payment columns are chosen with their cell but never marked lowest.
        const comparison_view_cell& chance = row[1 + 2 * premiums + 1];
        EXPECT_EQ(chance.chosen, units.chosen);
        EXPECT_FALSE(chance.lowest);
        EXPECT_EQ(chance.text, format_decimal_field(paid.payment_chance * 100.0, 1));
        EXPECT_NE(chance.tip.find("standard error"), std::string::npos);
        // The budget's mark is on every column of its structure.
        EXPECT_EQ(row[1].best, row[1 + 2 * premiums].best);
        best += row[1].best + row[1 + premiums].best;
    }
    EXPECT_EQ(best, 1);
}

// The decision view: a few columns per structure, the choice in one line and
// a short list of why the others were passed over, in the budget's own terms.
TEST_F(ComparisonFields, TheDecisionViewSaysTheChoiceInOneLine) {
    const coverage_comparison comparison = compare_coverage(policy.inputs, data);
    const std::vector<coverage_record> records = comparison_records(comparison);
    risk_assumptions assumptions;
    assumptions.draws = 500;
    const risk_assessment payments = assess_coverage_risk(policy.inputs, data, assumptions, records);
    const crop_coverage_table& corn_rows = comparison.crops.front();
    ASSERT_EQ(corn_rows.crop_number, crop_corn);
    // A budget between the 70% and 75% units premiums: 70% is the best the budget affords by the floor
    // (the worst tenth rises with the level), 75% is over it.
    const double at_70 = *corn_rows.rows[1].units.premiums->producer_premium_per_acre;
    const double at_75 = *corn_rows.rows[2].units.premiums->producer_premium_per_acre;
    const double acres = corn_rows.rows[2].units.insured_acres;
    ASSERT_LT(at_70, at_75);
    struct budget_case {
        const char* name;
        budget_limit limit;
        std::string over;
    };
    const double between = (at_70 + at_75) / 2.0;
    for (const budget_case& c :
         {budget_case{"per acre",
                      {between, budget_basis::per_acre},
                      "75% is over budget by $" + format_decimal_field(at_75 - between, 2) + "/acre"},
          budget_case{
              "dollars", {std::round(between * acres), budget_basis::dollars}, "75% is over budget by $"}}) {
        SCOPED_TRACE(c.name);
        coverage_budget budget;
        budget.crop[crop_corn] = c.limit;
        const std::vector<budget_verdict> verdicts = judge_budget(records, payments, budget);
        for (const std::optional<unit_structure> only :
             {std::optional<unit_structure>{}, std::optional<unit_structure>{unit_structure::units}}) {
            const std::vector<decision_view_table> tables =
                decision_view(comparison, records, payments, verdicts, budget, only);
            const decision_view_table& corn = tables.front();
            const std::size_t per_structure = decision_columns().size();
            ASSERT_EQ(corn.headers.size(), 1 + (only ? 1 : 2) * per_structure);
            EXPECT_EQ(corn.headers[1], "Units\nProducer\npremium\n$/acre");
            const std::string within = "Within " + budget_limit_text(c.limit) + ": ";
            EXPECT_EQ(corn.choice.rfind(within, 0), 0u) << corn.choice;
            if (only) {
                EXPECT_EQ(
                    corn.choice.rfind(
                        within + "70% units, the best average in the worst tenth of seasons; " + c.over, 0),
                    0u)
                    << corn.choice;
            }
            // A line per reason, each naming the levels once; no budget, no choice, for Soybeans.
            ASSERT_FALSE(corn.passed_over.empty());
            EXPECT_EQ(corn.passed_over.front().rfind("Over budget: 75%, 80%, 85% units", 0), 0u)
                << corn.passed_over.front();
            EXPECT_EQ(tables[1].choice.rfind("No budget set", 0), 0u);
            EXPECT_TRUE(tables[1].passed_over.empty());
            // The view's figure is the field's, to the column's places.
            EXPECT_EQ(corn.rows[2][1].text, format_decimal_field(at_75, 2));
        }
        // Copy carries the shown structure's records and the whole farm's, with the decision fields.
        const record_table copied =
            decision_record_table(records, payments, &verdicts, unit_structure::units);
        EXPECT_EQ(copied.fields, field_keys(decision_output_fields(true)));
        for (const std::vector<table_value>& row : copied.rows)
            EXPECT_NE(row[2].text, "enterprise");
    }
}

// Lines that coincide at every level are drawn and named once; the uninsured figure is one line.
TEST(ChartLines, CoincidingSeriesAreDrawnOnce) {
    const auto point = [](int level, std::optional<double> premium, std::optional<double> uninsured) {
        coverage_chart_point p;
        p.coverage_level = level;
        p.producer_premium_per_acre = premium;
        p.worst_tenth_revenue_uninsured_per_acre = uninsured;
        return p;
    };
    const coverage_chart_series units{unit_structure::units, {point(70, 5.0, 200.0), point(75, 7.0, 200.0)}};
    const coverage_chart_series same{unit_structure::enterprise,
                                     {point(70, 5.0, 200.0), point(75, 7.0, 200.0)}};
    const coverage_chart_series apart{unit_structure::enterprise,
                                      {point(70, 5.0, 200.0), point(75, 7.5, 200.0)}};
    const coverage_chart_series empty{unit_structure::enterprise, {point(70, {}, {}), point(75, {}, {})}};

    const std::vector<chart_line> merged = chart_lines({units, same}, chart_figure::producer_premium);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].structures, (std::vector{unit_structure::units, unit_structure::enterprise}));
    EXPECT_EQ(chart_lines({units, apart}, chart_figure::producer_premium).size(), 2u);
    EXPECT_EQ(chart_lines({units, empty}, chart_figure::producer_premium).size(), 1u) << "no point, no line";
    const std::vector<chart_line> uninsured =
        chart_lines({units, apart}, chart_figure::worst_tenth_uninsured);
    ASSERT_EQ(uninsured.size(), 1u);
    EXPECT_EQ(uninsured[0].points, (std::vector<std::pair<int, double>>{{70, 200.0}, {75, 200.0}}));
}

} // namespace
