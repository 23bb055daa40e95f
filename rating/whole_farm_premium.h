#pragma once

// The whole-farm page's rating in four stages, each a function of what it
// reads: every rated crop's enterprise unit and premium; the ARG range and
// the enterprise subsidies; the whole-farm rate under the minimum-rate rule;
// the whole-farm premium and the record. rate_whole_farm_unit runs them in
// turn.

#include "model/policy_derived.h"
#include "rating/enterprise_unit.h"
#include "rating/whole_farm_results.h"

struct rating_frame;

// Every rated crop's enterprise unit, R, rate and premium over its insured
// acres; all 0 for a crop that is not rated.
struct enterprise_premiums {
    per_crop<enterprise_unit> units{};
    per_crop<double> r{};
    per_crop<double> acres{};          // insured acres
    per_crop<double> mean_aph_yield{}; // acre-weighted
    per_crop<double> rate{};
    per_crop<double> loaded_rate{};      // rate times its largest load
    per_crop<double> premium{};          // unit by unit, whole dollars
    per_crop<double> premium_per_acre{}; // to cents
    double whole_farm_acres = 0.0;       // insured acres of the whole-farm unit's crops
};
enterprise_premiums enterprise_premiums_of(const rating_frame& frame);

struct arg_and_subsidies {
    double arg_minimum = 0.0;
    double arg_maximum = 0.0;
    per_crop<double> subsidy{};
    per_crop<double> producer_premium{};
};
// `yldbar` is each crop's mean yield as the record holds it.
arg_and_subsidies arg_and_subsidies_of(const rating_frame& frame, const per_crop<double>& yldbar,
                                       const enterprise_premiums& enterprise);

// The regression rate on `record` (the enterprise units written), raised to
// the least rate the crops' own rates allow.
struct limited_rate {
    double rate = 0.0;
    bool limited = false;   // the minimum-rate rule raised it
    policy_derived derived; // `record` as the regression left it
};
limited_rate limited_rate_of(const rating_frame& frame, const policy_derived& record,
                             const enterprise_premiums& enterprise);

struct whole_farm_premium {
    double loaded_rate = 0.0; // the rate times its largest load
    double total = 0.0;
    double subsidy = 0.0;
    double producer_premium = 0.0;
    policy_derived derived; // `record` with every premium written
};
whole_farm_premium whole_farm_premium_of(const rating_frame& frame, const policy_derived& record, double rate,
                                         const enterprise_premiums& enterprise);

// The figures and the derived record as the rating leaves it. It starts from
// `start`: what the rating does not form for a crop outside the whole-farm
// unit stays as `start` holds it.
whole_farm_rating rate_whole_farm_unit(const rating_frame& frame, const policy_derived& start);
