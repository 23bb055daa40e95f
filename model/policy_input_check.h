#pragma once

#include <string>
#include <vector>

class farm_policy;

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

// Every problem of the policy's inputs, farm inputs first, then crop by crop
// (each crop's own inputs, then its units in order).
std::vector<input_problem> check_policy_inputs(const farm_policy& policy);

// The problems behind a crop page: the crop's own.
std::vector<input_problem> crop_input_problems(const std::vector<input_problem>& problems, int crop_number);

// The problems behind the whole-farm page: the farm's and those of every crop
// the page rates.
std::vector<input_problem> whole_farm_input_problems(const farm_policy& policy,
                                                     const std::vector<input_problem>& problems);
