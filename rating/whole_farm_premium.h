#pragma once

// The whole-farm page's rating: every enterprise unit and its premium, the
// ARG range, the enterprise subsidies, the whole-farm rate under the
// minimum-rate rule and the whole-farm premium.

#include "model/policy_derived.h"
#include "rating/whole_farm_results.h"

struct rating_frame;

// The figures and the derived record as the rating leaves it. It starts from
// `start`: what the rating does not form for a crop outside the whole-farm
// unit stays as `start` holds it.
whole_farm_rating rate_whole_farm_unit(const rating_frame& frame, const policy_derived& start);
