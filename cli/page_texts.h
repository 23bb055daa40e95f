#pragma once

#include <string>
#include <vector>

class farm_policy;

// What a page shows after it was loaded, as lines of tab-separated fields
// ending in "\n". A figure that needs a table the data lacks is an empty
// field, and `warnings` receives one text per missing table.

// Rows 1..7 "k\tG\tP\tT\tS\tR" (an empty row "k\t\t\t\t\t"), then the rate
// summary line (empty when the crop has no unit), then the averages line.
std::string crop_page_text(farm_policy& policy, int crop_number, std::vector<std::string>& warnings);

// Eight rows "LABEL\tG\tP\tT\tS\tR", then the limited line and the status line.
std::string whole_farm_page_text(farm_policy& policy, std::vector<std::string>& warnings);
