#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct farm_policy;

// Checks of a scenario file before and after it loads. A file that is not a
// scenario at all is refused; mistakes inside one only draw warnings, and the
// figures are rated from the values as they load.

// A scenario file is at most this large; real ones hold a few kilobytes.
inline constexpr std::uintmax_t max_scenario_file_bytes = 1024 * 1024;

// Why the file cannot be a scenario: unreadable, not a regular file, too
// large, binary, or without its [Settings] line. The text names the file
// ("cannot read a.ini: No such file or directory", "a.png is not a scenario
// file: it holds binary data"). nullopt for a file that looks like one.
std::optional<std::string> scenario_file_problem(const std::string& path);

// A value of the file's Settings section, as the store reads it.
struct stored_value {
    std::string name;
    std::string text;
};

// One line for each stored value a user would want to hear about, in the
// order given: a name the program does not read (a misspelled key), a state
// code that is not a rated state's, a county code not in its state's form or
// not in its table, a crop the county does not offer, a coverage level not
// offered for the crop; then every unit's APH yield far from its reference
// yield (aph_yield_warnings). `policy` is the policy the values were loaded into.
std::vector<std::string> scenario_warnings(const farm_policy& policy,
                                           const std::vector<stored_value>& values);
