#pragma once

#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"

#include <string>
#include <vector>

class alert_sink;
struct policy_derived;
struct policy_inputs;
struct reference_data;

// The pages as a user may see them: a figure is shown only when it is finite,
// small enough to hold its cents exactly, and rated from inputs that can be
// meant. Any other figure is left empty and `problems` says why, one line per
// cause, naming the input or the figure.

// Below this a double still holds every cent of an amount.
inline constexpr double largest_shown_figure = 1e13;
bool is_shown_figure(double value);
// A rate is printed with its four places only while it has the digits a rate
// has; one further from 0 is named as past this.
inline constexpr double most_printed_rate = 10.0;

struct checked_crop_page {
    crop_page_results results; // rows of a refused crop or unit are empty
    std::vector<std::string> problems;
    bool rated = false; // false when the crop's inputs were refused: `results` holds no derived record
};

// Rates the crop page unless the crop's inputs cannot be meant: from the
// record a document holds (`start`, see rate_crop_page), or afresh.
checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, const policy_derived& start,
                                         int crop_number, const reference_data& data, alert_sink& alerts);
checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, int crop_number,
                                         const reference_data& data, alert_sink& alerts);

struct input_problem;
struct rating_place;

// As above, given what check_policy_inputs finds in `inputs` and the place
// looked up for them (place_of), so that pages rated from inputs that differ
// only in meant coverage levels share one check and one lookup.
checked_crop_page rate_checked_crop_page(const policy_inputs& inputs, int crop_number,
                                         const rating_place& place, const reference_data& data,
                                         alert_sink& alerts,
                                         const std::vector<input_problem>& input_problems);

// The problems behind the Test listing of patterns first..last: its patterns
// tick crops, so those of every crop a pattern rates count beside the
// whole-farm page's own.
std::vector<input_problem> combination_test_input_problems(const policy_inputs& inputs,
                                                           const reference_data& data, int first_pattern,
                                                           int last_pattern);

struct checked_whole_farm_page {
    whole_farm_page_figures figures; // refused rows are blank
    std::vector<std::string> problems;
    bool rated = false; // as checked_crop_page::rated
};

// Rates the whole-farm page unless an input it rates from cannot be meant.
checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const policy_derived& start,
                                                     const reference_data& data, alert_sink& alerts);
checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const reference_data& data,
                                                     alert_sink& alerts);
checked_whole_farm_page rate_checked_whole_farm_page(const policy_inputs& inputs, const rating_place& place,
                                                     const reference_data& data, alert_sink& alerts,
                                                     const std::vector<input_problem>& input_problems);
