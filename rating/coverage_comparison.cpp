/*
 * Compares coverage levels. For each level in coverage_levels it sets every crop's unit and
 * enterprise level, and the whole-farm level, to that level. It then rates the checked whole-farm
 * page and each rated crop's checked page, and fills units, enterprise and whole-farm cells with
 * guarantees, premiums, per-acre figures and producer premium per $100 of guarantee. The place
 * lookup and the input check are done once and shared by every level. Afterwards the cells at the
 * user's own levels are marked chosen, the lowest producer premium per $100 is marked within each
 * crop table and within the whole-farm rows, and the missing-data notices and deduplicated alerts
 * are collected. Cells are numbered in the same order that comparison_records lists them.
 * chosen_records rates only the levels the inputs already hold.
 */
#include "rating/coverage_comparison.h"

#include "county/crops.h"
#include "model/alert_sink.h"
#include "model/county_questions.h"
#include "model/policy_input_check.h"
#include "rating/checked_pages.h"
#include "rating/rate.h"
#include "rating/rating_availability.h"
#include "rating/rating_place.h"
#include "text/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Keeps each alert text once, in the order first raised.
class collected_alerts final : public alert_sink {
public:
    // Holds a reference, so the vector must outlive the sink; both callers declare them side by
    // side.
    explicit collected_alerts(std::vector<std::string>& texts) : texts_(texts) {}
    void alert(const std::string& text) override {
        // A linear search keeps only the first copy of each text.
        if (std::find(texts_.begin(), texts_.end(), text) == texts_.end())
            texts_.push_back(text);
    }

private:
    std::vector<std::string>& texts_;
};

// No acres, or so few that the total over them overflows: no figure per acre.
std::optional<double> per_acre(double total, double acres) {
    // Zero acres has no per-acre figure, which leaves the optional empty.
    if (acres == 0.0)
        return std::nullopt;
    const double quotient = total / acres;
    // Very small acres can make the quotient infinite, and a NaN input gives NaN; neither is
    // returned.
    if (!std::isfinite(quotient))
        return std::nullopt;
    return round_to_places(quotient, 2);
}

coverage_premiums premiums_of(double premium, double subsidy, double producer_premium, double acres,
                              double guarantee) {
    coverage_premiums p;
    p.premium = premium;
    p.subsidy = subsidy;
    p.producer_premium = producer_premium;
    p.premium_per_acre = per_acre(premium, acres);
    p.subsidy_per_acre = per_acre(subsidy, acres);
    p.producer_premium_per_acre = per_acre(producer_premium, acres);
    // Without a positive guarantee the per-$100 figure stays empty, which also keeps the cell out
    // of mark_lowest. For example, a producer premium of 1200 on a guarantee of 80000 gives 1.5.
    if (guarantee > 0.0)
        p.producer_premium_per_100 = round_to_places(producer_premium / guarantee * 100.0, 2);
    return p;
}

double insured_acres(const policy_inputs& inputs, int crop_number) {
    double acres = 0.0;
    for (const insurance_unit& unit : inputs.units(crop_number))
        acres += unit.acres * unit.share;
    return acres;
}

// The crop page's rows summed: guarantees weighted by insured acres, premiums
// as the page's whole-dollar totals.
coverage_cell units_cell(const policy_inputs& inputs, const crop_page_results& page, int crop_number,
                         const std::string& missing) {
    coverage_cell cell;
    double liability = 0.0;
    double premium = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    std::size_t row = 0;
    for (const insurance_unit& unit : inputs.units(crop_number)) {
        // Page rows follow the units in order. The sum stops at the first missing row, so the
        // units after it are left out of every total.
        if (row == page.rows.size() || !page.rows[row])
            break;
        const row_results& figures = *page.rows[row++];
        const double acres = unit.acres * unit.share;
        cell.insured_acres += acres;
        // A row's guarantee is per acre, so it is weighted by insured acres, while the premiums
        // are already totals.
        liability += figures.revenue_guarantee * acres;
        premium += figures.total_premium;
        subsidy += figures.subsidy;
        producer_premium += figures.producer_premium;
    }
    // The guarantee is rounded to whole dollars, but the per-acre figure is taken from the
    // unrounded liability.
    cell.guarantee = round_to_places(liability, 0);
    cell.guarantee_per_acre = per_acre(liability, cell.insured_acres);
    // When data is missing, premiums stay absent and the reason is recorded instead.
    if (missing.empty())
        cell.premiums = premiums_of(premium, subsidy, producer_premium, cell.insured_acres, cell.guarantee);
    else
        cell.absent_reason = missing;
    return cell;
}

// A row of the whole-farm page (a crop's enterprise unit, or the whole farm)
// over the insured acres it covers.
coverage_cell page_row_cell(const whole_farm_page_row& row, double acres, const std::string& missing) {
    coverage_cell cell;
    cell.insured_acres = acres;
    // With zero acres, the per-acre guarantee stays empty and the guarantee works out to 0.
    if (acres != 0.0)
        cell.guarantee_per_acre = row.guarantee_per_acre;
    // The per-acre guarantee is rounded to cents before it is multiplied. For example, 412.347
    // becomes 412.35, and 412.35 × 120 acres gives 49482.
    cell.guarantee = round_to_places(round_to_places(row.guarantee_per_acre, 2) * acres, 0);
    if (!missing.empty()) {
        cell.absent_reason = missing;
        return cell;
    }
    // An empty total premium counts as 0.
    cell.premiums = premiums_of(row.total_premium.value_or(0.0), row.subsidy, row.producer_premium, acres,
                                cell.guarantee);
    if (acres != 0.0)
        cell.premiums->premium_per_acre = row.premium_per_acre;
    return cell;
}

double whole_farm_acres(const policy_inputs& inputs, const crop_questions& questions) {
    double acres = 0.0;
    // Only crops in the whole-farm unit add their acres.
    for (int crop : all_crops())
        if (questions.in_whole_farm[crop])
            acres += insured_acres(inputs, crop);
    return acres;
}

// Marks the cell with the lowest producer premium per $100 of guarantee
// (the first of equals).
void mark_lowest(const std::vector<coverage_cell*>& cells) {
    coverage_cell* lowest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (coverage_cell* cell : cells) {
        // Cells with no premiums or no per-$100 figure cannot be lowest.
        if (!cell->premiums || !cell->premiums->producer_premium_per_100)
            continue;
        // The strict comparison keeps the first of equal cells. When no cell qualifies, nothing is
        // marked.
        if (*cell->premiums->producer_premium_per_100 < best) {
            best = *cell->premiums->producer_premium_per_100;
            lowest = cell;
        }
    }
    if (lowest)
        lowest->lowest = true;
}

void add_notice(std::vector<std::string>& notices, const std::string& text) {
    // Empty texts are dropped, and repeats keep their first position.
    if (!text.empty() && std::find(notices.begin(), notices.end(), text) == notices.end())
        notices.push_back(text);
}

void add_notices(std::vector<std::string>& notices, const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        add_notice(notices, text);
}

// What the loaded data lacks for a page, as sentences; empty when nothing.
std::string missing_reason(const reference_data& data, const rating_availability& availability,
                           const std::vector<missing_rating_data>& missing) {
    std::string line = missing_data_line(data, availability, missing, "", "");
    // Trims the trailing spaces that missing_data_line leaves when it is given an empty prefix and
    // suffix.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// Each piece of rating data the pages lack, once.
void add_missing_notices(std::vector<std::string>& notices, const reference_data& data,
                         const rating_availability& availability,
                         const std::vector<missing_rating_data>& missing) {
    for (const missing_rating_data what : missing)
        add_notice(notices, missing_reason(data, availability, {what}));
}

// A cell whose page refused its inputs or a figure: nothing is shown.
coverage_cell refused_cell(const std::vector<std::string>& problems) {
    coverage_cell cell;
    cell.refused = true;
    for (const std::string& problem : problems)
        cell.absent_reason += (cell.absent_reason.empty() ? "" : "; ") + problem;
    return cell;
}

// The reasons a page gives for the comparison's cells.
struct page_reasons {
    std::string crop;       // units and enterprise premiums
    std::string whole_farm; // the whole-farm premium
};

page_reasons reasons_of(const reference_data& data, const rating_availability& availability,
                        const crop_questions& questions) {
    // Crop cells take their reason from the crop page's missing data, and the whole-farm cell from
    // the whole-farm page's missing data for the number of crops in the unit.
    return {missing_reason(data, availability, missing_for_crop_page(availability)),
            missing_reason(data, availability,
                           missing_for_whole_farm_page(availability, crops_in_whole_farm_unit(questions)))};
}

// A blank row of the whole-farm page: the reasons naming the row, or every
// reason when inputs blanked the whole page.
coverage_cell refused_row_cell(const checked_whole_farm_page& farm, const whole_farm_page_row& row) {
    std::vector<std::string> own;
    for (const std::string& problem : farm.problems)
        if (problem.rfind(row.label + ": ", 0) == 0)
            own.push_back(problem);
    return refused_cell(own.empty() ? farm.problems : own);
}

// The crop's units cell and enterprise cell on the checked pages.
void rate_crop_cells(const policy_inputs& rated, const std::vector<input_problem>& input_problems,
                     const rating_place& place, const reference_data& data, int crop,
                     const checked_whole_farm_page& farm, const page_reasons& reasons, alert_sink& alerts,
                     crop_coverage_row& row, std::vector<std::string>& problems) {
    // Uses the shared place and input check, so only the coverage level differs between the calls
    // for one crop.
    const checked_crop_page page = rate_checked_crop_page(rated, crop, place, data, alerts, input_problems);
    add_notices(problems, page.problems);
    // Any problem on the crop page refuses the whole units cell, not just one unit.
    row.units = page.problems.empty() ? units_cell(rated, page.results, crop, reasons.crop)
                                      : refused_cell(page.problems);
    const whole_farm_page_row& enterprise = farm.figures.crop_row(crop);
    // A blank enterprise row is refused; otherwise a missing-data reason leaves its premiums
    // absent.
    row.enterprise = enterprise.blank ? refused_row_cell(farm, enterprise)
                                      : page_row_cell(enterprise, insured_acres(rated, crop), reasons.crop);
}

coverage_cell whole_farm_cell(const checked_whole_farm_page& farm, double acres,
                              const page_reasons& reasons) {
    const whole_farm_page_row& row = farm.figures.farm_row();
    return row.blank ? refused_row_cell(farm, row) : page_row_cell(row, acres, reasons.whole_farm);
}

} // namespace

std::string_view unit_structure_key(unit_structure structure) {
    switch (structure) {
    case unit_structure::units:
        return "units";
    case unit_structure::enterprise:
        return "enterprise";
    case unit_structure::whole_farm:
        return "whole-farm";
    }
    // Returned only for a value outside the enum's three cases.
    return {};
}

std::string_view unit_structure_title(unit_structure structure) {
    switch (structure) {
    case unit_structure::units:
        return "Basic/Optional Units";
    case unit_structure::enterprise:
        return "Enterprise Unit";
    case unit_structure::whole_farm:
        return "Whole-Farm Unit";
    }
    return {};
}

std::string_view unit_structure_short_title(unit_structure structure) {
    switch (structure) {
    case unit_structure::units:
        return "Units";
    case unit_structure::enterprise:
        return "Enterprise";
    case unit_structure::whole_farm:
        return "Whole Farm";
    }
    return {};
}

std::vector<int> whole_farm_coverage_levels() {
    // Copies coverage_levels so callers get a vector of their own.
    return {coverage_levels.begin(), coverage_levels.end()};
}

namespace {

// The one order of the records: each crop's rows (units, then enterprise, by
// level), then the whole-farm rows.
template <typename Comparison, typename Visit>
void for_each_cell_in_record_order(Comparison& comparison, const Visit& visit) {
    // Works on const and non-const comparisons alike. The numbers compare_coverage assigns in this
    // order equal the positions comparison_records gives.
    for (auto& table : comparison.crops) {
        for (auto& row : table.rows)
            visit(table.crop_number, unit_structure::units, row.coverage_level, row.units);
        for (auto& row : table.rows)
            visit(table.crop_number, unit_structure::enterprise, row.coverage_level, row.enterprise);
    }
    for (auto& row : comparison.whole_farm)
        visit(0, unit_structure::whole_farm, row.coverage_level, row.whole_farm);
}

} // namespace

coverage_comparison compare_coverage(const policy_inputs& inputs, const reference_data& data) {
    coverage_comparison comparison;
    // The variants differ from `inputs` only in coverage levels: one place serves them all.
    const rating_place place = place_of(inputs, data);
    const rating_availability& availability = place.availability;
    const crop_questions& questions = place.crops;
    const page_reasons reasons = reasons_of(data, availability, questions);
    std::vector<std::string> alerts;
    collected_alerts sink(alerts);

    for (int crop : all_crops()) {
        // Only rated crops get a table. Its rows are the levels offered in the county, each
        // starting with empty cells.
        if (!questions.rated[crop])
            continue;
        crop_coverage_table table;
        table.crop_number = crop;
        for (int level : offered_coverage_levels(data, inputs.state_fips, inputs.county_fips, crop))
            table.rows.push_back({level, {}, {}});
        comparison.crops.push_back(std::move(table));
    }
    // A whole-farm unit needs at least two crops in it.
    const bool whole_farm_unit = crops_in_whole_farm_unit(questions) >= 2;
    if (!whole_farm_unit) {
        comparison.whole_farm_note = std::string(whole_farm_crops_rule) + ": it is not compared.";
        // Capitalises the rule text, which starts the note.
        comparison.whole_farm_note[0] = 'T';
    }
    const double farm_acres = whole_farm_acres(inputs, questions);

    // Each crop's pages depend on its own levels only, and the whole farm on
    // its level only, so one variant per level rates every structure at once.
    // The variants' levels are all meant, so only the other inputs can refuse,
    // the same in every variant: one check serves them all.
    policy_inputs rated = inputs;
    // Sets every level field, so the crop pages and the whole-farm page are all rated at one
    // level.
    const auto choose_level = [&rated](int level) {
        rated.coverage_level.fill(level);
        rated.enterprise_coverage_level.fill(level);
        rated.whole_farm_coverage_level = level;
    };
    choose_level(coverage_levels.front());
    const std::vector<input_problem> input_problems = check_policy_inputs(rated);
    // Loops over every level in coverage_levels; a crop whose table lacks the level has no row
    // found, so it is skipped.
    for (int level : coverage_levels) {
        choose_level(level);
        const checked_whole_farm_page farm =
            rate_checked_whole_farm_page(rated, place, data, sink, input_problems);
        // The same problem raised at several levels is kept once.
        add_notices(comparison.problems, farm.problems);
        for (crop_coverage_table& table : comparison.crops) {
            const auto row =
                std::find_if(table.rows.begin(), table.rows.end(),
                             [level](const crop_coverage_row& r) { return r.coverage_level == level; });
            if (row != table.rows.end())
                rate_crop_cells(rated, input_problems, place, data, table.crop_number, farm, reasons, sink,
                                *row, comparison.problems);
        }
        // Whole-farm rows are added for every level in coverage_levels, not only the offered ones.
        if (whole_farm_unit)
            comparison.whole_farm.push_back({level, whole_farm_cell(farm, farm_acres, reasons)});
    }

    for (crop_coverage_table& table : comparison.crops) {
        std::vector<coverage_cell*> cells;
        for (crop_coverage_row& row : table.rows) {
            // Marks the level the user actually holds for each structure, taken from the original
            // inputs rather than `rated`.
            row.units.chosen = row.coverage_level == inputs.coverage_level[table.crop_number];
            row.enterprise.chosen = row.coverage_level == inputs.enterprise_coverage_level[table.crop_number];
            cells.push_back(&row.units);
            cells.push_back(&row.enterprise);
        }
        // The units and enterprise cells of one crop compete together, so each crop table has at
        // most one lowest cell.
        mark_lowest(cells);
    }
    std::vector<coverage_cell*> farm_cells;
    for (whole_farm_coverage_row& row : comparison.whole_farm) {
        row.whole_farm.chosen = row.coverage_level == inputs.whole_farm_coverage_level;
        farm_cells.push_back(&row.whole_farm);
    }
    mark_lowest(farm_cells);

    // Missing-data notices are added only when something was compared; the whole-farm page's list
    // is used when a unit exists, otherwise the crop page's.
    if (!comparison.crops.empty() || whole_farm_unit)
        add_missing_notices(
            comparison.notices, data, availability,
            whole_farm_unit ? missing_for_whole_farm_page(availability, crops_in_whole_farm_unit(questions))
                            : missing_for_crop_page(availability));
    // Alerts come after the missing-data notices, in the order they were first raised.
    add_notices(comparison.notices, alerts);
    std::size_t position = 0;
    for_each_cell_in_record_order(
        comparison, [&position](int, unit_structure, int, coverage_cell& cell) { cell.record = position++; });
    return comparison;
}

std::vector<coverage_record> comparison_records(const coverage_comparison& comparison) {
    std::vector<coverage_record> records;
    for_each_cell_in_record_order(
        comparison, [&](int crop, unit_structure structure, int level, const coverage_cell& cell) {
            records.push_back({crop, structure, level, cell});
        });
    return records;
}

std::vector<coverage_record> chosen_records(const policy_inputs& inputs, const reference_data& data,
                                            std::vector<std::string>& notices,
                                            std::vector<std::string>& problems) {
    std::vector<coverage_record> records;
    // Rates the inputs as they stand, with one place lookup and one input check.
    const rating_place place = place_of(inputs, data);
    const rating_availability& availability = place.availability;
    const crop_questions& questions = place.crops;
    const page_reasons reasons = reasons_of(data, availability, questions);
    const policy_inputs& rated = inputs;
    std::vector<std::string> alerts;
    collected_alerts sink(alerts);

    const std::vector<input_problem> input_problems = check_policy_inputs(rated);
    const checked_whole_farm_page farm =
        rate_checked_whole_farm_page(rated, place, data, sink, input_problems);
    add_notices(problems, farm.problems);
    // Tracks whether any crop was rated, to decide whether missing-data notices apply.
    bool any_rated = false;
    for (int crop : all_crops()) {
        if (!questions.rated[crop])
            continue;
        any_rated = true;
        crop_coverage_row row;
        rate_crop_cells(rated, input_problems, place, data, crop, farm, reasons, sink, row, problems);
        // Every record here is at the inputs' own level, so all of them are chosen.
        row.units.chosen = true;
        row.enterprise.chosen = true;
        records.push_back({crop, unit_structure::units, inputs.coverage_level[crop], row.units});
        records.push_back(
            {crop, unit_structure::enterprise, inputs.enterprise_coverage_level[crop], row.enterprise});
    }
    const bool whole_farm_unit = crops_in_whole_farm_unit(questions) >= 2;
    if (whole_farm_unit) {
        coverage_cell cell = whole_farm_cell(farm, whole_farm_acres(inputs, questions), reasons);
        cell.chosen = true;
        // Crop number 0 marks the whole-farm record.
        records.push_back({0, unit_structure::whole_farm, inputs.whole_farm_coverage_level, cell});
    }
    if (any_rated || whole_farm_unit)
        add_missing_notices(
            notices, data, availability,
            whole_farm_unit ? missing_for_whole_farm_page(availability, crops_in_whole_farm_unit(questions))
                            : missing_for_crop_page(availability));
    add_notices(notices, alerts);
    // Numbers the records by their index here: each crop's units and then its enterprise, with the
    // whole farm last.
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].cell.record = k;
    return records;
}
