#pragma once

#include "model/overlaid_profile_store.h"

#include <optional>
#include <string>
#include <vector>

struct farm_policy;
class qsettings_profile_store;

// The one reader of scenario files ([Settings], [Quote] and [Risk]) and of
// the user's stored settings, for the desktop, the tool and `batch` alike.

// What reading found besides the values themselves.
struct scenario_report {
    // Mistakes that change nothing that loads, one line each: [Settings]
    // values read otherwise than written, and names in any group that the
    // program does not read.
    std::vector<std::string> warnings;
    // [Risk] values no one can mean, naming their keys; each keeps what it held.
    std::vector<std::string> risk_refused;
};

// Checks the file, opens it once and loads it into the policy (meant to hold
// its defaults). The reason when it is not read (not a scenario: plain text,
// a picture, a broken INI file; or unreadable); the policy is then as it was.
// `overrides` (the tool's options) are read in place of the file's values.
// The path is the system's bytes, whatever their encoding.
std::optional<std::string> read_scenario(farm_policy& policy, const std::string& path,
                                         scenario_report& report,
                                         const std::vector<value_override>& overrides = {});

// The user's stored settings over the policy's: [Settings] and [Risk].
scenario_report read_stored_settings(farm_policy& policy, qsettings_profile_store& store,
                                     const std::vector<value_override>& overrides = {});
