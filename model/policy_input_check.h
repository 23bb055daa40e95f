#pragma once

#include <limits>
#include <string>
#include <vector>

struct policy_inputs;
struct reference_data;

// An input no one can mean: a negative or non-finite amount, a share above 1,
// a coverage level outside 1..100 percent, negative sections or more than any
// farm has, a prevented-planting choice outside its list. Such a value
// still loads and is kept as it is; the figures that depend on it are shown
// empty with this problem as the reason. An amount is judged as the store
// keeps it (six decimals), so saving and reopening never turns a refused
// value into an accepted one or back.
struct input_problem {
    int crop_number = 0; // 0: an input of the whole farm
    std::string name;    // the stored value's name: "Coverage 1"
    std::string text;    // "Coverage 1 = 2000000000 is not a coverage level"
};

// What an input may hold: an amount is a finite number of at least 0, a
// share an amount of at most 1, a count a whole number of at least 0, a
// number of sections a count of at most max_sections. The form's fields
// refuse what this refuses, so a typed value and the rating agree on what
// can be meant.
enum class input_kind { amount, share, count, sections };

// The sections factor falls from 1 section to 10 and stays flat from there,
// so any bound of at least 10 rates every count it takes as the rating
// would. 9,999 sections (6.4 million acres) is more than any farm grows of
// one crop in one county: a larger count is a mistake, not a farm.
inline constexpr int max_sections = 9999;

// The least and greatest value an input of the kind may hold.
struct input_range {
    double minimum;
    double maximum;
};
constexpr input_range range_of(input_kind kind) {
    switch (kind) {
    case input_kind::share:
        return {0.0, 1.0};
    case input_kind::sections:
        return {0.0, static_cast<double>(max_sections)};
    default:
        return {0.0, std::numeric_limits<double>::max()};
    }
}

// Why no one can mean the value for an input of the kind ("is negative", "is
// above 1", "is not a finite number"); empty when it can be meant.
std::string input_value_problem(input_kind kind, double value);

// Every problem of the policy's inputs, farm inputs first, then crop by crop
// (each crop's own inputs, then its units in order).
std::vector<input_problem> check_policy_inputs(const policy_inputs& inputs);

// The problems behind a crop page: the crop's own.
std::vector<input_problem> crop_input_problems(const std::vector<input_problem>& problems, int crop_number);

// The problems behind the whole-farm page: the farm's and those of every crop
// the page rates.
std::vector<input_problem> whole_farm_input_problems(const policy_inputs& inputs, const reference_data& data,
                                                     const std::vector<input_problem>& problems);
