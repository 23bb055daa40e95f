#include "rating/coverage_comparison.h"

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/alert_sink.h"
#include "model/farm_policy.h"
#include "rating/rate.h"
#include "rating/rating_availability.h"
#include "text/rounding.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<int, 5> all_levels{65, 70, 75, 80, 85};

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

// Which crops the inputs rate, asked of a policy holding them.
struct crop_questions {
    farm_policy policy;
    crop_questions(const policy_inputs& inputs, const reference_data& data) : policy(data) {
        policy.inputs() = inputs;
    }
    int whole_farm_crop_count() const {
        int count = 0;
        for (int crop : all_crops())
            count += policy.crop_in_whole_farm(crop) ? 1 : 0;
        return count;
    }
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
        if (row == page.rows.size() || !page.rows[row])
            break;
        const row_results& figures = *page.rows[row++];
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

// A row of the whole-farm page (a crop's enterprise unit, or the whole farm)
// over the insured acres it covers.
coverage_cell page_row_cell(const whole_farm_page_row& row, double acres, const std::string& missing) {
    coverage_cell cell;
    cell.insured_acres = acres;
    if (acres != 0.0)
        cell.guarantee_per_acre = row.guarantee_per_acre;
    cell.guarantee = round_to_places(round_to_places(row.guarantee_per_acre, 2) * acres, 0);
    if (!missing.empty()) {
        cell.absent_reason = missing;
        return cell;
    }
    cell.premiums = premiums_of(row.total_premium.value_or(0.0), row.subsidy, row.producer_premium, acres,
                                cell.guarantee);
    if (acres != 0.0)
        cell.premiums->premium_per_acre = row.premium_per_acre;
    return cell;
}

double whole_farm_acres(const crop_questions& questions) {
    double acres = 0.0;
    for (int crop : all_crops())
        if (questions.policy.crop_in_whole_farm(crop))
            acres += insured_acres(questions.policy.inputs(), crop);
    return acres;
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

std::vector<int> offered_coverage_levels(const policy_inputs& inputs, const reference_data& data,
                                         int crop_number) {
    std::vector<int> levels{65, 70, 75};
    if (high_coverage_offered(data, inputs.state_fips, inputs.county_fips, crop_number)) {
        levels.push_back(80);
        levels.push_back(85);
    }
    return levels;
}

std::vector<int> whole_farm_coverage_levels() {
    return {all_levels.begin(), all_levels.end()};
}

coverage_comparison compare_coverage(const farm_policy& policy) {
    return compare_coverage(policy.inputs(), policy.data());
}

coverage_comparison compare_coverage(const policy_inputs& inputs, const reference_data& data) {
    coverage_comparison comparison;
    const rating_availability availability = rating_availability_of(data, inputs.state_fips);
    const crop_questions questions(inputs, data);
    std::vector<std::string> alerts;
    collected_alerts sink(alerts);

    for (int crop : all_crops()) {
        if (!questions.policy.crop_rated(crop))
            continue;
        crop_coverage_table table;
        table.crop_number = crop;
        for (int level : offered_coverage_levels(inputs, data, crop))
            table.rows.push_back({level, {}, {}});
        comparison.crops.push_back(std::move(table));
    }
    const bool whole_farm_unit = questions.whole_farm_crop_count() >= 2;
    if (!whole_farm_unit)
        comparison.whole_farm_note =
            "The whole-farm unit needs two or more crops other than Winter Wheat: it is not compared.";
    const double farm_acres = whole_farm_acres(questions);

    // Each crop's pages depend on its own levels only, and the whole farm on
    // its level only, so one variant per level rates every structure at once.
    policy_inputs variant = inputs;
    for (int level : all_levels) {
        variant.coverage_level.fill(level);
        variant.enterprise_coverage_level.fill(level);
        variant.whole_farm_coverage_level = level;
        const whole_farm_page_figures farm = rate_whole_farm(variant, data, sink);
        for (crop_coverage_table& table : comparison.crops) {
            const auto row =
                std::find_if(table.rows.begin(), table.rows.end(),
                             [level](const crop_coverage_row& r) { return r.coverage_level == level; });
            if (row == table.rows.end())
                continue;
            const int crop = table.crop_number;
            row->units = units_cell(variant, rate_crop_page(variant, crop, data, sink), crop,
                                    availability.single_crop_missing);
            row->enterprise = page_row_cell(farm.rows[crop_slot(crop)], insured_acres(variant, crop),
                                            availability.single_crop_missing);
        }
        if (whole_farm_unit)
            comparison.whole_farm.push_back(
                {level, page_row_cell(farm.rows[crop_count], farm_acres, availability.whole_farm_missing)});
    }

    for (crop_coverage_table& table : comparison.crops) {
        const std::size_t c = crop_slot(table.crop_number);
        std::vector<coverage_cell*> cells;
        for (crop_coverage_row& row : table.rows) {
            row.units.chosen = row.coverage_level == inputs.coverage_level[c];
            row.enterprise.chosen = row.coverage_level == inputs.enterprise_coverage_level[c];
            cells.push_back(&row.units);
            cells.push_back(&row.enterprise);
        }
        mark_lowest(cells);
    }
    std::vector<coverage_cell*> farm_cells;
    for (whole_farm_coverage_row& row : comparison.whole_farm) {
        row.whole_farm.chosen = row.coverage_level == inputs.whole_farm_coverage_level;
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

std::vector<coverage_record> chosen_records(const policy_inputs& inputs, const reference_data& data,
                                            std::vector<std::string>& notices) {
    std::vector<coverage_record> records;
    const rating_availability availability = rating_availability_of(data, inputs.state_fips);
    const crop_questions questions(inputs, data);
    std::vector<std::string> alerts;
    collected_alerts sink(alerts);

    const whole_farm_page_figures farm = rate_whole_farm(inputs, data, sink);
    bool any_rated = false;
    for (int crop : all_crops()) {
        if (!questions.policy.crop_rated(crop))
            continue;
        any_rated = true;
        const std::size_t c = crop_slot(crop);
        coverage_cell units = units_cell(inputs, rate_crop_page(inputs, crop, data, sink), crop,
                                         availability.single_crop_missing);
        units.chosen = true;
        records.push_back({crop, unit_structure::units, inputs.coverage_level[c], units});
        coverage_cell enterprise =
            page_row_cell(farm.rows[c], insured_acres(inputs, crop), availability.single_crop_missing);
        enterprise.chosen = true;
        records.push_back(
            {crop, unit_structure::enterprise, inputs.enterprise_coverage_level[c], enterprise});
    }
    if (any_rated)
        add_notice(notices, availability.single_crop_missing);
    if (questions.whole_farm_crop_count() >= 2) {
        coverage_cell cell = page_row_cell(farm.rows[crop_count], whole_farm_acres(questions),
                                           availability.whole_farm_missing);
        cell.chosen = true;
        records.push_back({0, unit_structure::whole_farm, inputs.whole_farm_coverage_level, cell});
        add_notice(notices, availability.whole_farm_missing);
    }
    for (const std::string& text : alerts)
        add_notice(notices, text);
    return records;
}
