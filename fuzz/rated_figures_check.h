#pragma once

struct farm_policy;

// Rates every page of the policy, and with `listings` every listing too, as
// the tool and the desktop app would, and checks that each figure shown is
// finite or empty.
void check_every_rated_figure(farm_policy& policy, bool listings);
