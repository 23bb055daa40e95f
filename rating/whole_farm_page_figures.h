#pragma once

#include "model/policy_derived.h"
#include "rating/rating_availability.h"
#include "rating/whole_farm_results.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct rating_frame;

// Decimals of the five figure columns of the whole-farm page: selected
// guarantee, loaded per-acre premium, total premium, subsidy, producer premium.
inline constexpr std::array<int, 5> whole_farm_page_decimals{2, 2, 0, 0, 0};

// One of the eight rows of the whole-farm page (seven crops, then the farm).
struct whole_farm_page_row {
    std::string label; // "Corn" ... "Winter Wheat", "Whole Farm"
    double guarantee_per_acre = 0.0;
    double premium_per_acre = 0.0;
    std::optional<double> total_premium; // empty for a crop that is not rated
    double subsidy = 0.0;
    double producer_premium = 0.0;
    double premium_rate = 0.0; // the rate its premium is formed from, a share of the liability
    double loaded_rate = 0.0;  // the rate times its largest load
    bool blank = false;        // a figure that cannot be shown: all five cells stay empty
    // False when the data in use lacks a table the row's premiums need: the
    // premium, subsidy and producer premium cells are then empty.
    bool premiums_rated = true;
};

inline constexpr int whole_farm_page_row_count = 8;

// Everything the whole-farm page shows after a recomputation. A whole-farm
// premium that cannot be rated is never replaced by the minimum rate: its
// cells and the limited line stay empty.
struct whole_farm_page_figures {
    std::array<whole_farm_page_row, whole_farm_page_row_count> rows; // in page order
    whole_farm_page_row& crop_row(int crop_number) { return rows[crop_slot(crop_number)]; }
    const whole_farm_page_row& crop_row(int crop_number) const { return rows[crop_slot(crop_number)]; }
    whole_farm_page_row& farm_row() { return rows[crop_count]; }
    const whole_farm_page_row& farm_row() const { return rows[crop_count]; }
    std::string limited_line;     // "Limited %.3f->%.3f", or empty
    double regression_rate = 0.0; // the rate the limited line shows limited, when it shows
    std::string status_line;      // "%d covwf=%d subwf=%lf aph=... per=... net=..."
    whole_farm_results results;
    rating_availability availability;
    std::vector<missing_rating_data> missing_data; // what keeps premiums from being rated
    policy_derived derived;                        // as the page's rating left it
};

// Rates every enterprise unit and the whole farm from `start`, then forms the
// rows, the limited line and the status line. Alerts reach the frame's sink
// in the order the page would show them.
whole_farm_page_figures rate_whole_farm_page(const rating_frame& frame, const policy_derived& start);

// The five figures of a row as the page shows them (guarantee per acre,
// premium per acre, total premium, subsidy, producer premium): all empty for a
// blank row, the four premium figures empty when they are not rated, the
// total premium empty where the page has none. Every front end shows the
// whole-farm page's figures through this.
std::array<std::optional<double>, 5> whole_farm_page_row_figures(const whole_farm_page_row& row);

// The five figures of a row as the page writes them (thousands separators,
// the column's decimals); an empty total premium stays an empty text, and so
// do the four premium figures of a row whose premiums are not rated; a blank
// row gives five empty texts.
std::array<std::string, 5> whole_farm_page_row_texts(const whole_farm_page_row& row);
