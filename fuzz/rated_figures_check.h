#pragma once

#include "fuzz/output_depth.h"

struct farm_policy;

// What a user can take away from the policy's pages, checked: every page
// figure finite and small enough to hold its cents, or left empty; records
// with no non-finite value and JSON that parses; the listings of a page that
// rated without a problem either free of "inf" and "nan" or refused by the
// tool's listing check. The pages rate as a document's do, each from the
// record the one before left. The B Value Dump lists the state's table and
// nothing of the policy, so on the built-in data it is checked once a state.
void check_every_rated_figure(farm_policy& policy, output_depth depth);
