#pragma once

#include "county/crops.h"
#include "risk/what_if.h"

#include <optional>
#include <string>
#include <vector>

struct policy_inputs;

// What `whatif --price CROP=PRICE,... --yield CROP=YIELD,...` names: a crop by
// its number or name, a yield as a percentage of APH ("80%") or per acre
// ("150").
struct what_if_request {
    per_crop<std::optional<double>> harvest_price;
    per_crop<std::optional<what_if_yield>> yield;
};

// Reads the value of --price or --yield; the usage error, naming the option,
// when it is not one the option takes.
std::optional<std::string> read_what_if_option(const std::string& option, const std::string& value,
                                               what_if_request& request);

// The season asked for: the crops named as given, the others at their entered
// price and APH yield.
what_if_season what_if_season_of(const what_if_request& request, const policy_inputs& inputs);

// "--price names Canola, which the scenario does not rate", one per crop named
// that `rated` leaves out.
std::vector<std::string> unrated_what_if_crops(const what_if_request& request, const per_crop<bool>& rated);
