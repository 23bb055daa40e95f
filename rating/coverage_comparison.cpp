#include "rating/coverage_comparison.h"

#include "county/county_lookup.h"
#include "model/alert_sink.h"
#include "model/crops.h"
#include "model/farm_policy.h"
#include "model/rounding.h"
#include "rating/crop_results.h"
#include "rating/rating_availability.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<int, 5> all_levels{65, 70, 75, 80, 85};
constexpr int page_rows = 7; // a crop page rates its first seven units

std::size_t at(int crop_number) {
    return static_cast<std::size_t>(crop_number - 1);
}

// Keeps each alert text once, in the order first raised.
class collected_alerts final : public alert_sink {
public:
    explicit collected_alerts(std::vector<std::string>& texts) : texts_(texts) {}
    void alert(const std::string& text) override {
        if (std::find(texts_.begin(), texts_.end(), text) == texts_.end())
            texts_.push_back(text);
    }

private:
    std::vector<std::string>& texts_;
};

std::optional<double> per_acre(double total, double acres) {
    if (acres == 0.0)
        return std::nullopt;
    return round_to_places(total / acres, 2);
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
    if (guarantee > 0.0)
        p.producer_premium_per_100 = round_to_places(producer_premium / guarantee * 100.0, 2);
    return p;
}

// The crop page's rows summed: guarantees weighted by insured acres, premiums
// as the page's whole-dollar totals.
coverage_cell units_cell(farm_policy& scratch, int crop_number, const std::string& missing) {
    coverage_cell cell;
    double liability = 0.0;
    double premium = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    int row = 0;
    for (const insurance_unit& unit : scratch.units(crop_number)) {
        if (row++ == page_rows)
            break;
        const row_results figures = compute_unit_results(scratch, crop_number, unit);
        const double acres = unit.acres * unit.share;
        cell.insured_acres += acres;
        liability += figures.revenue_guarantee * acres;
        premium += figures.total_premium;
        subsidy += figures.subsidy;
        producer_premium += figures.producer_premium;
    }
    cell.guarantee = round_to_places(liability, 0);
    cell.guarantee_per_acre = per_acre(liability, cell.insured_acres);
    if (missing.empty())
        cell.premiums = premiums_of(premium, subsidy, producer_premium, cell.insured_acres, cell.guarantee);
    else
        cell.absent_reason = missing;
    return cell;
}

double insured_acres(const farm_policy& policy, int crop_number) {
    double acres = 0.0;
    for (const insurance_unit& unit : policy.units(crop_number))
        acres += unit.acres * unit.share;
    return acres;
}

// The whole-farm page's row of the crop, after compute_whole_farm_results.
coverage_cell enterprise_cell(const farm_policy& scratch, const whole_farm_results& results, int crop_number,
                              const std::string& missing) {
    coverage_cell cell;
    const auto c = at(crop_number);
    cell.insured_acres = insured_acres(scratch, crop_number);
    const double guarantee_per_acre = scratch.enterprise_guarantee_per_acre[c];
    if (cell.insured_acres != 0.0)
        cell.guarantee_per_acre = guarantee_per_acre;
    cell.guarantee = round_to_places(round_to_places(guarantee_per_acre, 2) * cell.insured_acres, 0);
    if (!missing.empty()) {
        cell.absent_reason = missing;
        return cell;
    }
    cell.premiums = premiums_of(scratch.enterprise_premium[c], results.enterprise_subsidy[c],
                                results.enterprise_producer_premium[c], cell.insured_acres, cell.guarantee);
    if (cell.premiums->premium_per_acre)
        cell.premiums->premium_per_acre = scratch.enterprise_premium_per_acre[c];
    return cell;
}

coverage_cell whole_farm_cell(const farm_policy& scratch, const whole_farm_results& results,
                              const std::string& missing) {
    coverage_cell cell;
    for (int crop = 1; crop <= crop_count; ++crop)
        if (scratch.crop_in_whole_farm(crop))
            cell.insured_acres += insured_acres(scratch, crop);
    if (cell.insured_acres != 0.0)
        cell.guarantee_per_acre = scratch.whole_farm_guarantee_per_acre;
    cell.guarantee = round_to_places(scratch.whole_farm_guarantee_per_acre * cell.insured_acres, 0);
    if (!missing.empty()) {
        cell.absent_reason = missing;
        return cell;
    }
    cell.premiums = premiums_of(results.total_premium, results.subsidy, results.producer_premium,
                                cell.insured_acres, cell.guarantee);
    if (cell.premiums->premium_per_acre)
        cell.premiums->premium_per_acre = scratch.whole_farm_premium_per_acre;
    return cell;
}

// Marks the cell with the lowest producer premium per $100 of guarantee
// (the first of equals).
void mark_lowest(const std::vector<coverage_cell*>& cells) {
    coverage_cell* lowest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (coverage_cell* cell : cells) {
        if (!cell->premiums || !cell->premiums->producer_premium_per_100)
            continue;
        if (*cell->premiums->producer_premium_per_100 < best) {
            best = *cell->premiums->producer_premium_per_100;
            lowest = cell;
        }
    }
    if (lowest)
        lowest->lowest = true;
}

void add_notice(std::vector<std::string>& notices, const std::string& text) {
    if (!text.empty() && std::find(notices.begin(), notices.end(), text) == notices.end())
        notices.push_back(text);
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

std::vector<int> offered_coverage_levels(const farm_policy& policy, int crop_number) {
    std::vector<int> levels{65, 70, 75};
    if (high_coverage_offered(policy.data(), policy.state_fips, policy.county_fips, crop_number)) {
        levels.push_back(80);
        levels.push_back(85);
    }
    return levels;
}

std::vector<int> whole_farm_coverage_levels() {
    return {all_levels.begin(), all_levels.end()};
}

coverage_comparison compare_coverage(const farm_policy& policy) {
    coverage_comparison comparison;
    const rating_availability availability = rating_availability_of(policy.data(), policy.state_fips);
    std::vector<std::string> alerts;
    collected_alerts sink(alerts);
    farm_policy scratch(policy.data());
    scratch.copy_from(policy);
    scratch.set_alert_sink(&sink);

    int whole_farm_crops = 0;
    for (int crop = 1; crop <= crop_count; ++crop) {
        if (policy.crop_in_whole_farm(crop))
            ++whole_farm_crops;
        if (!policy.crop_rated(crop))
            continue;
        crop_coverage_table table;
        table.crop_number = crop;
        for (int level : offered_coverage_levels(policy, crop))
            table.rows.push_back({level, {}, {}});
        comparison.crops.push_back(std::move(table));
    }
    const bool whole_farm_unit = whole_farm_crops >= 2;
    if (!whole_farm_unit)
        comparison.whole_farm_note =
            "The whole-farm unit needs two or more crops other than Winter Wheat: it is not compared.";

    // Each crop's pages depend on its own levels only, and the whole farm on
    // its level only, so one variant per level rates every structure at once.
    for (int level : all_levels) {
        scratch.coverage_level.fill(level);
        scratch.enterprise_coverage_level.fill(level);
        scratch.whole_farm_coverage_level = level;
        for (crop_coverage_table& table : comparison.crops) {
            for (crop_coverage_row& row : table.rows)
                if (row.coverage_level == level)
                    row.units = units_cell(scratch, table.crop_number, availability.single_crop_missing);
        }
        const whole_farm_results results = scratch.compute_whole_farm_results();
        for (crop_coverage_table& table : comparison.crops) {
            for (crop_coverage_row& row : table.rows)
                if (row.coverage_level == level)
                    row.enterprise = enterprise_cell(scratch, results, table.crop_number,
                                                     availability.single_crop_missing);
        }
        if (whole_farm_unit)
            comparison.whole_farm.push_back(
                {level, whole_farm_cell(scratch, results, availability.whole_farm_missing)});
    }

    for (crop_coverage_table& table : comparison.crops) {
        const auto c = at(table.crop_number);
        std::vector<coverage_cell*> cells;
        for (crop_coverage_row& row : table.rows) {
            row.units.chosen = row.coverage_level == policy.coverage_level[c];
            row.enterprise.chosen = row.coverage_level == policy.enterprise_coverage_level[c];
            cells.push_back(&row.units);
            cells.push_back(&row.enterprise);
        }
        mark_lowest(cells);
    }
    std::vector<coverage_cell*> farm_cells;
    for (whole_farm_coverage_row& row : comparison.whole_farm) {
        row.whole_farm.chosen = row.coverage_level == policy.whole_farm_coverage_level;
        farm_cells.push_back(&row.whole_farm);
    }
    mark_lowest(farm_cells);

    if (!comparison.crops.empty())
        add_notice(comparison.notices, availability.single_crop_missing);
    if (whole_farm_unit)
        add_notice(comparison.notices, availability.whole_farm_missing);
    for (const std::string& text : alerts)
        add_notice(comparison.notices, text);
    return comparison;
}

std::vector<coverage_record> comparison_records(const coverage_comparison& comparison) {
    std::vector<coverage_record> records;
    for (const crop_coverage_table& table : comparison.crops) {
        for (const crop_coverage_row& row : table.rows)
            records.push_back({table.crop_number, unit_structure::units, row.coverage_level, row.units});
        for (const crop_coverage_row& row : table.rows)
            records.push_back(
                {table.crop_number, unit_structure::enterprise, row.coverage_level, row.enterprise});
    }
    for (const whole_farm_coverage_row& row : comparison.whole_farm)
        records.push_back({0, unit_structure::whole_farm, row.coverage_level, row.whole_farm});
    return records;
}

std::vector<coverage_record> chosen_records(const farm_policy& policy, std::vector<std::string>& notices) {
    std::vector<coverage_record> records;
    const rating_availability availability = rating_availability_of(policy.data(), policy.state_fips);
    std::vector<std::string> alerts;
    collected_alerts sink(alerts);
    farm_policy scratch(policy.data());
    scratch.copy_from(policy);
    scratch.set_alert_sink(&sink);

    int whole_farm_crops = 0;
    bool any_rated = false;
    for (int crop = 1; crop <= crop_count; ++crop) {
        if (policy.crop_in_whole_farm(crop))
            ++whole_farm_crops;
        if (!policy.crop_rated(crop))
            continue;
        any_rated = true;
        coverage_cell cell = units_cell(scratch, crop, availability.single_crop_missing);
        cell.chosen = true;
        records.push_back({crop, unit_structure::units, policy.coverage_level[at(crop)], cell});
    }
    const whole_farm_results results = scratch.compute_whole_farm_results();
    const std::size_t unit_records = records.size();
    for (std::size_t k = 0; k < unit_records; ++k) {
        const int crop = records[k].crop_number;
        coverage_cell cell = enterprise_cell(scratch, results, crop, availability.single_crop_missing);
        cell.chosen = true;
        records.push_back(
            {crop, unit_structure::enterprise, policy.enterprise_coverage_level[at(crop)], cell});
    }
    std::stable_sort(records.begin(), records.end(), [](const coverage_record& a, const coverage_record& b) {
        return a.crop_number < b.crop_number;
    });
    if (whole_farm_crops >= 2) {
        coverage_cell cell = whole_farm_cell(scratch, results, availability.whole_farm_missing);
        cell.chosen = true;
        records.push_back({0, unit_structure::whole_farm, policy.whole_farm_coverage_level, cell});
        add_notice(notices, availability.whole_farm_missing);
    }
    if (any_rated)
        add_notice(notices, availability.single_crop_missing);
    for (const std::string& text : alerts)
        add_notice(notices, text);
    return records;
}
