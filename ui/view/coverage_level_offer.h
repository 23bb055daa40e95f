#pragma once

#include <QString>

#include <vector>

struct farm_policy;
class QWidget;

// A crop's coverage level (its units' or its enterprise unit's) that the
// county in the policy does not offer, and the offered level nearest to it.
struct coverage_level_move {
    int crop_number;
    bool enterprise;
    int from;
    int to;
};

// The levels of the crops the policy rates that the county does not offer.
std::vector<coverage_level_move> unoffered_coverage_levels(const farm_policy& policy);

// After a county change: offers to move each such level to the nearest one
// offered; true when the user agreed and the levels were moved.
bool offer_nearest_coverage_levels(QWidget* parent, farm_policy& policy);
