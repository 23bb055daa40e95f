#pragma once

class farm_policy;

// Rates every page and listing of the policy, as the tool and the desktop app
// would, and checks that each figure shown is finite or empty.
void check_every_rated_figure(farm_policy& policy);
