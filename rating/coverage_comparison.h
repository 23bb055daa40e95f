#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct policy_inputs;
struct reference_data;

// The unit structures a crop can be insured under.
enum class unit_structure { units, enterprise, whole_farm };

// "units" (the basic and optional units as entered), "enterprise", "whole-farm".
std::string_view unit_structure_key(unit_structure structure);
// "Basic/Optional Units", "Enterprise Unit", "Whole-Farm Unit".
std::string_view unit_structure_title(unit_structure structure);
// "Units", "Enterprise", "Whole Farm": a column group's or a chart line's name.
std::string_view unit_structure_short_title(unit_structure structure);

// Premium figures of one choice. Totals are whole dollars as the pages show
// them; per-acre figures are totals over the insured acres (acres x share) to
// cents, empty when nothing is insured.
struct coverage_premiums {
    double premium = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    std::optional<double> premium_per_acre;
    std::optional<double> subsidy_per_acre;
    std::optional<double> producer_premium_per_acre;
    // Producer premium per $100 of guarantee, to cents; empty for a zero guarantee.
    std::optional<double> producer_premium_per_100;
};

// One structure at one coverage level: what the pages would show had the user
// chosen that level.
struct coverage_cell {
    double insured_acres = 0.0;
    std::optional<double> guarantee_per_acre;  // empty when nothing is insured
    double guarantee = 0.0;                    // total liability, whole dollars
    std::optional<coverage_premiums> premiums; // empty when a table is missing
    std::string absent_reason;                 // why premiums (or the whole cell) is empty
    // Rated from inputs that cannot be meant, or a figure that cannot be shown:
    // no figure of the cell is shown, acres and guarantee included.
    bool refused = false;
    bool chosen = false; // the policy's level for this structure
    bool lowest = false; // lowest producer premium per $100 of its table
    // Its position in comparison_records(), or in chosen_records(): where its
    // payment figures and budget verdict are.
    std::size_t record = 0;
};

struct crop_coverage_row {
    int coverage_level = 0;
    coverage_cell units;
    coverage_cell enterprise;
};

// One rated crop: a row per coverage level the county offers it.
struct crop_coverage_table {
    int crop_number = 0;
    std::vector<crop_coverage_row> rows;
};

struct whole_farm_coverage_row {
    int coverage_level = 0;
    coverage_cell whole_farm;
};

struct coverage_comparison {
    std::vector<crop_coverage_table> crops;
    // Every whole-farm coverage level; empty when fewer than two crops form
    // the whole-farm unit (whole_farm_note then says so).
    std::vector<whole_farm_coverage_row> whole_farm;
    std::string whole_farm_note;
    // Missing tables and the rating alerts the variants raised, each once.
    std::vector<std::string> notices;
    // Why cells are refused, each once.
    std::vector<std::string> problems;
};

// Every coverage level of the whole-farm unit.
std::vector<int> whole_farm_coverage_levels();

// Rates every rated crop at every offered level under each unit structure,
// and the whole-farm unit at every level, each cell from the page that shows
// it (rate_crop_page, rate_whole_farm) on the inputs with that level chosen.
// Alerts go to notices, never to a document's sink. A page that refuses its
// inputs or a figure refuses the cells it would rate.
coverage_comparison compare_coverage(const policy_inputs& inputs, const reference_data& data);

// One cell with its place: crop 0 is the whole farm.
struct coverage_record {
    int crop_number = 0;
    unit_structure structure = unit_structure::units;
    int coverage_level = 0;
    coverage_cell cell;
};

// The comparison flattened: each crop's rows (units, then enterprise, by
// level), then the whole-farm rows.
std::vector<coverage_record> comparison_records(const coverage_comparison& comparison);

// The policy as it stands: every rated crop's units and enterprise unit at
// the crop's own levels, and the whole-farm unit at its level (when two or
// more crops form it). Nothing is marked lowest. Refused cells' reasons go
// to problems.
std::vector<coverage_record> chosen_records(const policy_inputs& inputs, const reference_data& data,
                                            std::vector<std::string>& notices,
                                            std::vector<std::string>& problems);
