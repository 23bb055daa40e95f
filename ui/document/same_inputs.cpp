#include "ui/document/same_inputs.h"

#include "model/farm_policy.h"

bool same_inputs(const farm_policy& a, const farm_policy& b) {
    return static_cast<const policy_inputs&>(a) == static_cast<const policy_inputs&>(b);
}
