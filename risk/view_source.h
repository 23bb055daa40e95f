#pragma once

#include "rating/coverage_comparison.h"

#include <optional>
#include <vector>

// The cells a view of the comparison shows, a table at a time: each crop's
// levels by the structures shown (both, or one), then the whole farm's.
struct view_source {
    int crop_number = 0; // 0: the whole farm
    std::vector<unit_structure> structures;
    std::vector<int> levels;
    std::vector<std::vector<const coverage_cell*>> cells; // [row][structure]
};

// Whether a view showing `only` (or both) shows the structure; the whole farm always.
inline bool shown_structure(unit_structure structure, std::optional<unit_structure> only) {
    return !only || structure == *only || structure == unit_structure::whole_farm;
}

std::vector<view_source> view_sources(const coverage_comparison& comparison,
                                      std::optional<unit_structure> only);
