#pragma once

#include "model/policy_derived.h"
#include "model/policy_inputs.h"

#include <optional>
#include <string>
#include <vector>

class alert_sink;
struct reference_data;

// The listings (crop Copy, whole-farm Copy, Test, Acreage Loop, B Value Dump)
// as a user may see them, for the desktop's buttons, the tool and the fuzz
// harnesses alike. A listing is all or nothing: an input no one can mean
// refuses it before anything is rated, and a field that is not a finite
// number refuses it once formed. A listing that is shown keeps its raw layout.
struct checked_listing {
    std::string text;                  // as formed; empty when its inputs refused it
    std::vector<std::string> problems; // why it is refused
    // Only a listing without problems may reach a user's clipboard.
    bool shown() const { return problems.empty(); }
};

// `shown` is the record the page showed, which the listing starts from; null
// when no page was shown (the tool): the page is rated first, as a new
// document shows it, its alerts before the listing's.
checked_listing checked_crop_copy(const policy_inputs& inputs, const policy_derived* shown, int crop_number,
                                  const reference_data& data, alert_sink& alerts);
checked_listing checked_whole_farm_copy(const policy_inputs& inputs, const policy_derived* shown,
                                        const reference_data& data, alert_sink& alerts);
checked_listing checked_combination_test(const policy_inputs& inputs, const policy_derived* shown,
                                         int first_pattern, int last_pattern, const reference_data& data,
                                         alert_sink& alerts);
checked_listing checked_acreage_loop(const policy_inputs& inputs, const policy_derived* shown,
                                     const reference_data& data, alert_sink& alerts);
checked_listing checked_b_value_dump(const policy_inputs& inputs, const policy_derived* shown,
                                     const reference_data& data, alert_sink& alerts);

// Why a listing cannot be taken as it stands: a field that is not a finite
// number ("inf", "-nan"), named by its line; empty when every field is one.
std::optional<std::string> listing_fault(const std::string& listing);
