#pragma once

// The whole-farm regression rate of a policy, from the enterprise units as the
// record holds them.

#include "model/policy_derived.h"
#include "rating/whole_farm_terms.h"

struct rating_frame;

// The whole-farm unit's guarantee: each rated crop's insured acres and
// guarantee at 65% per acre, the liability shares of the whole-farm crops, and
// the guarantee and sub per acre of the unit at its coverage level.
struct whole_farm_guarantee {
    per_crop<double> acres{};
    per_crop<double> guarantee_65_per_acre{};
    per_crop<double> liability_share{};
    double guarantee_per_acre = 0.0;
    double sub = 0.0;
};

// From the crops' mean yields and subs in `record`; the guarantee at 65% of a
// crop that is not rated, and Winter Wheat's share, are kept as `record`
// holds them.
whole_farm_guarantee whole_farm_guarantee_of(const rating_frame& frame, const policy_derived& record);

// The regression's variables from a record's rate variables, shares and yields.
whole_farm_variables whole_farm_variables_of(const rating_frame& frame, const policy_derived& record);

// The whole-farm regression rated on a record: R of every crop from its
// aph_bar, the guarantee and shares, then the 330 terms in the column of the
// combination of crops. `derived` is the record with those written.
struct whole_farm_regression {
    double rate = 0.0; // to 4 places; 0 without a column
    int column = -1;
    policy_derived derived;
};
// Tells the frame's sink when the combination of more than one crop has no
// column ("Invalid b value index -1").
whole_farm_regression rate_whole_farm_regression(const rating_frame& frame, const policy_derived& record);

// The column of the policy's combination of whole-farm crops.
int whole_farm_b_value_column(const rating_frame& frame);
// Tells the frame's sink that the combination of whole-farm crops has no
// column, when the unit holds more than one crop; a single crop is simply not
// rated.
void alert_missing_whole_farm_column(const rating_frame& frame, int column);
