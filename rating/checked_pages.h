#pragma once

#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"

#include <string>
#include <vector>

class alert_sink;
class farm_policy;

// The pages as a user may see them: a figure is shown only when it is finite,
// small enough to hold its cents exactly, and rated from inputs that can be
// meant. Any other figure is left empty and `problems` says why, one line per
// cause, naming the input or the figure.

// Below this a double still holds every cent of an amount.
inline constexpr double largest_shown_figure = 1e13;
bool is_shown_figure(double value);

struct checked_crop_page {
    crop_page_results results; // rows of a refused crop or unit are empty
    std::vector<std::string> problems;
};

// Rates the crop page unless the crop's inputs cannot be meant: on the policy
// itself as a document's page does, or on its inputs alone.
checked_crop_page rate_checked_crop_page(farm_policy& policy, int crop_number);
checked_crop_page rate_checked_crop_page(const farm_policy& policy, int crop_number, alert_sink& alerts);

struct checked_whole_farm_page {
    whole_farm_page_figures figures; // refused rows are blank
    std::vector<std::string> problems;
};

// Rates the whole-farm page unless an input it rates from cannot be meant.
checked_whole_farm_page rate_checked_whole_farm_page(farm_policy& policy);
checked_whole_farm_page rate_checked_whole_farm_page(const farm_policy& policy, alert_sink& alerts);
