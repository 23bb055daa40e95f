#pragma once

#include "model/quote_details.h"
#include "rating/coverage_comparison.h"

#include <optional>
#include <string>
#include <vector>

struct policy_inputs;

// One line of what the farm buys: a crop's units or enterprise unit, or the
// whole-farm unit (crop 0) with the crops it holds.
struct bought_line {
    int crop_number = 0;
    std::optional<unit_structure> structure; // none: the choice is not one the program knows
    std::vector<int> crops;                  // the whole farm's crops; the crop itself otherwise
    const coverage_record* record = nullptr; // null when the structure is not formed
    std::optional<double> producer_premium;  // whole dollars, empty with `reason`
    std::optional<double> producer_premium_per_acre;
    double insured_acres = 0.0;
    std::string reason; // a clause, without a full stop
};

// What the farmer pays for the coverage bought: each line, and the farm's
// total and per acre of every insured acre, empty with the reason while any
// line lacks its premium.
struct farm_bottom_line {
    std::vector<bought_line> lines;
    std::optional<double> producer_premium;
    std::optional<double> producer_premium_per_acre;
    double insured_acres = 0.0;
    std::string reason;
};

// The structure the comparison calls what the farmer buys.
unit_structure comparison_structure(bought_structure bought);

// The bottom line of the crops with units among `records` (the chosen cells
// are read: comparison_records() or chosen_records()), bought as `quote` says.
// The lines point into `records`.
farm_bottom_line bottom_line_of(const policy_inputs& inputs, const quote_details& quote,
                                const std::vector<coverage_record>& records);

// A line's name ("Corn", "Whole Farm (Corn, Soybeans)") and what it buys in
// words ("Enterprise Unit at 80%", "not chosen").
std::string bought_line_name(const bought_line& line);
std::string bought_line_words(const bought_line& line);

// True when the record is the cell the farmer buys (its structure at its chosen level).
bool is_bought(const farm_bottom_line& bottom_line, const coverage_record& record);
