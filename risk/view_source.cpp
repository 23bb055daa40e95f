/*
 * Splits a coverage comparison into the tables a view shows: one per crop in the comparison's crop
 * order, then one for the whole farm when it has rows. Each table holds pointers into the
 * comparison's rows, so the comparison must outlive the returned sources.
 */
#include "risk/view_source.h"

std::vector<view_source> view_sources(const coverage_comparison& comparison,
                                      std::optional<unit_structure> only) {
    std::vector<view_source> sources;
    for (const crop_coverage_table& crop : comparison.crops) {
        view_source source;
        source.crop_number = crop.crop_number;
        // Units are tried before enterprise, so every row's cells follow that order.
        for (const unit_structure structure : {unit_structure::units, unit_structure::enterprise})
            if (shown_structure(structure, only))
                source.structures.push_back(structure);
        for (const crop_coverage_row& row : crop.rows) {
            source.levels.push_back(row.coverage_level);
            std::vector<const coverage_cell*> cells;
            for (const unit_structure structure : source.structures)
                cells.push_back(structure == unit_structure::units ? &row.units : &row.enterprise);
            source.cells.push_back(std::move(cells));
        }
        sources.push_back(std::move(source));
    }
    if (!comparison.whole_farm.empty()) {
        // The whole-farm table uses crop number 0 and shows its one structure whatever `only` is.
        view_source source{0, {unit_structure::whole_farm}, {}, {}};
        for (const whole_farm_coverage_row& row : comparison.whole_farm) {
            source.levels.push_back(row.coverage_level);
            source.cells.push_back({&row.whole_farm});
        }
        sources.push_back(std::move(source));
    }
    return sources;
}
