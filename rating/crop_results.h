#pragma once

#include "model/policy_derived.h"
#include "rating/rating_availability.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class farm_policy;
class policy_rating;
class insurance_unit;

// The figures of one basic or optional unit as its crop page shows them.
struct row_results {
    double revenue_guarantee = 0.0; // per acre, to cents
    double premium_per_acre = 0.0;  // loaded, to cents; no optional-unit load
    double total_premium = 0.0;     // whole dollars; optional-unit load applied
    double subsidy = 0.0;           // whole dollars
    double producer_premium = 0.0;  // total_premium - subsidy
};

// Everything a crop page shows as computed: rows 1..7 (empty past the last
// unit; units after the seventh are not computed), the rate summary line (only
// when the crop has units) and the averages line.
//
// When the data in use lacks what the premiums need (missing_data), the rows'
// premium figures, subsidies and producer premiums are not rated and must be
// shown empty; the summary line then leaves its two rates empty. Guarantees
// are rated all the same.
struct crop_page_results {
    std::array<std::optional<row_results>, 7> rows;
    std::optional<std::string> rate_summary_line;
    std::string averages_line;
    rating_availability availability;
    std::vector<missing_rating_data> missing_data;

    bool premiums_rated() const { return missing_data.empty(); }
    policy_derived derived; // as the page's rating left it
};

// Premium subsidy share by coverage level percent, for every kind of unit.
double subsidy_rate(int coverage_level);

// Rates one unit of the crop; refreshes only the policy's county yields.
row_results compute_unit_results(policy_rating& policy, int crop_number, const insurance_unit& unit);

// Rates the crop's page on the policy's inputs, starting from its derived
// record (rate_crop_page), and makes the result's derived record the policy's.
crop_page_results compute_crop_page_results(farm_policy& policy, int crop_number);

// The crop page's rating on a working policy, which it changes; the engine of
// rate_crop_page.
crop_page_results rate_crop_page_in_place(policy_rating& policy, int crop_number);
