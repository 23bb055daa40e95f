#pragma once

#include <string_view>

// How much of what a user can take away is checked after one input; the
// later ones rate the policy many times over, so a fuzzing run gives them a
// share of its inputs.
enum class output_depth {
    pages,       // every page figure; the records of the whole-farm page and of each crop with units
    comparison,  // and every crop's records, the coverage comparison's, the Copy and Test listings
    acreage_loop // and the Acreage Loop listing, which rates each crop at sixty acreages three times over
};

// The depth for an input. While fuzzing, chosen by a hash of its bytes: one
// input in sixteen gets the comparison, one in 256 the Acreage Loop too. A
// replay (the tests) checks every input in full.
output_depth depth_for_input(std::string_view input);
