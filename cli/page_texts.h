#pragma once

#include "rating/rating_availability.h"

#include <optional>
#include <string>
#include <vector>

struct crop_page_results;
struct whole_farm_page_figures;
struct reference_data;

// What a page shows after it was loaded, as lines of tab-separated fields
// ending in "\n". A figure that cannot be shown, or that needs a table the
// data lacks, is an empty field (see missing_data_warnings).

// Rows 1..7 "k\tG\tP\tT\tS\tR" (an empty row "k\t\t\t\t\t"), then the rate
// summary line (empty when the crop has no unit), then the averages line.
std::string crop_page_text(const crop_page_results& results);

// Eight rows "LABEL\tG\tP\tT\tS\tR", then the limited line and the status line.
std::string whole_farm_page_text(const whole_farm_page_figures& figures);

// One warning per piece of rating data a page lacks, saying what to do.
std::vector<std::string> missing_data_warnings(const reference_data& data,
                                               const rating_availability& availability,
                                               const std::vector<missing_rating_data>& missing);
