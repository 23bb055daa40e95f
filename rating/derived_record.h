#pragma once

// The one place the steps' values are written into the derived record a page
// shows; every other field keeps what the record started from.

#include "model/policy_derived.h"

struct enterprise_unit;
struct policy_inputs;
struct whole_farm_guarantee;

// The county's reference yields.
void record_county_yields(policy_derived& record, const per_crop<double>& county_yield);
// A crop outside the whole-farm page's rating has no guarantee.
void record_crop_not_rated(policy_derived& record, int crop_number);
// The crop's enterprise unit: aph_bar, yldbar, the largest reference yield, sub and SRG.
void record_enterprise_unit(policy_derived& record, int crop_number, const enterprise_unit& unit);
// R of every crop, from the aph_bar the record holds and the crop's sections.
void record_rate_variables(policy_derived& record, const policy_inputs& inputs);
// Every crop's enterprise premium and premium per acre, and the whole farm's premium per acre.
void record_premiums(policy_derived& record, const per_crop<double>& enterprise_premium,
                     const per_crop<double>& enterprise_premium_per_acre, double whole_farm_premium_per_acre);
// The guarantees at 65%, the liability shares and the whole-farm guarantee and sub.
void record_whole_farm_guarantee(policy_derived& record, const whole_farm_guarantee& guarantee);
