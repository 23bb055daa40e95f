#pragma once

#include "model/policy_derived.h"
#include "rating/rating_availability.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct rating_frame;

// The figures of one basic or optional unit as its crop page shows them.
struct row_results {
    double revenue_guarantee = 0.0; // per acre, to cents
    double premium_per_acre = 0.0;  // loaded, to cents; no optional-unit load
    double total_premium = 0.0;     // whole dollars; optional-unit load applied
    double subsidy = 0.0;           // whole dollars
    double producer_premium = 0.0;  // total_premium - subsidy
    double premium_rate = 0.0;      // the unit's rate, a share of its liability
    // The rate times every load on it (prevented planting, unit factor,
    // optional-unit load): the premium's share of the liability.
    double loaded_rate = 0.0;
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
    std::optional<double> enterprise_premium_rate; // with the summary line

    bool premiums_rated() const { return missing_data.empty(); }
    policy_derived derived; // as the page's rating left it
};

// The five figures of row k as the page shows them (revenue guarantee,
// premium per acre, total premium, subsidy, producer premium): all empty for
// a row the page leaves empty, the four premium figures empty when they are
// not rated. Every front end shows a crop page's figures through this.
std::array<std::optional<double>, 5> crop_page_row_figures(const crop_page_results& page, std::size_t k);

// Everything crop page `crop_number` shows, rated from `start`: a crop without
// units shows the averages `start` holds.
crop_page_results rate_crop_page(const rating_frame& frame, const policy_derived& start, int crop_number);
