#pragma once

#include <limits>
#include <string>
#include <vector>

struct policy_inputs;
struct reference_data;

// An input no one can mean: a negative or non-finite amount, a share above 1,
// a coverage level outside 1..100 percent, negative sections. Such a value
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
// share an amount of at most 1, a count a whole number of at least 0. The
// form's fields refuse what this refuses, so a typed value and the rating
// agree on what can be meant.
enum class input_kind { amount, share, count };

// The least and greatest value an input of the kind may hold.
struct input_range {
    double minimum;
    double maximum;
};
constexpr input_range range_of(input_kind kind) {
    return {0.0, kind == input_kind::share ? 1.0 : std::numeric_limits<double>::max()};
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
