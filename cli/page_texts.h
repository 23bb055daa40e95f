#pragma once

#include <string>

struct crop_page_results;
struct whole_farm_page_figures;

// What a page shows after it was loaded, as lines of tab-separated fields
// ending in "\n".

// Rows 1..7 "k\tG\tP\tT\tS\tR" (an empty row "k\t\t\t\t\t"), then the rate
// summary line (empty when the crop has no unit), then the averages line.
std::string crop_page_text(const crop_page_results& results);

// Eight rows "LABEL\tG\tP\tT\tS\tR", then the limited line and the status line.
std::string whole_farm_page_text(const whole_farm_page_figures& figures);
