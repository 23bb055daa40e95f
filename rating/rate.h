#pragma once

// The rating engine as pure functions: a policy's inputs and a reference data
// set in, figures out. None changes its inputs; rating the same inputs twice,
// or a copy of them, gives the same figures. Rating-data faults go to the
// alert sink in the order they arise. Every result carries the derived record
// as it stood after the rating, which the listings of a page start from.

#include "model/policy_derived.h"
#include "model/policy_inputs.h"
#include "rating/crop_results.h"
#include "rating/whole_farm_page_figures.h"
#include "rating/whole_farm_results.h"

#include <string>

class alert_sink;
class insurance_unit;
struct reference_data;

// A premium rate and the derived record it was formed with.
struct rated_value {
    double rate = 0.0;
    policy_derived derived;
};

// --- rates ---
// A basic or optional unit's premium rate, to 4 places.
double rate_unit(const policy_inputs& inputs, int crop_number, const insurance_unit& unit,
                 const reference_data& data);
// The crop's enterprise unit rate and the whole-farm crop rate, to 4 places.
rated_value rate_enterprise(const policy_inputs& inputs, int crop_number, const reference_data& data);
rated_value rate_whole_farm_crop(const policy_inputs& inputs, int crop_number, const reference_data& data);

// The record a rating starts from when none is given: the county's reference
// yields, nothing else.
policy_derived fresh_record(const policy_inputs& inputs, const reference_data& data);

// The whole-farm unit and every enterprise unit (what the whole-farm page and
// the Test text are formed from).
whole_farm_rating rate_whole_farm_results(const policy_inputs& inputs, const reference_data& data,
                                          alert_sink& alerts);

// The whole-farm regression rate, before the minimum-rate rule, rated from
// `start` (the enterprise units as a page left them).
rated_value rate_whole_farm_regression(const policy_inputs& inputs, const policy_derived& start,
                                       const reference_data& data, alert_sink& alerts);

// --- pages ---
// Everything crop page `crop_number` shows.
crop_page_results rate_crop_page(const policy_inputs& inputs, int crop_number, const reference_data& data,
                                 alert_sink& alerts);
// Everything the whole-farm page shows.
whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const reference_data& data,
                                        alert_sink& alerts);

// The same, starting from a derived record instead of an empty one: a
// document's pages rate this way, so what they show of figures that the
// inputs leave unrated (the averages of a crop without units) is what the
// document holds.
crop_page_results rate_crop_page(const policy_inputs& inputs, const policy_derived& start, int crop_number,
                                 const reference_data& data, alert_sink& alerts);
whole_farm_page_figures rate_whole_farm(const policy_inputs& inputs, const policy_derived& start,
                                        const reference_data& data, alert_sink& alerts);

// --- clipboard texts (tab-separated fields, CR LF line ends) ---
// The crop page's Copy text: the single-crop rating listing.
std::string crop_copy_text(const policy_inputs& inputs, int crop_number, const reference_data& data,
                           alert_sink& alerts);
// The whole-farm page's texts, from the page as rated (`page`, the derived
// record of rate_whole_farm).
// Copy: the whole-farm regression listing, then the whole-farm coverage,
// guarantee, premiums, prevented-planting factor and largest county yields.
std::string whole_farm_copy_text(const policy_inputs& inputs, const policy_derived& page,
                                 const reference_data& data, alert_sink& alerts);
// Test: enterprise and whole-farm figures for crop patterns first..last.
std::string combination_test_text(const policy_inputs& inputs, const policy_derived& page, int first_pattern,
                                  int last_pattern, const reference_data& data, alert_sink& alerts);
// Acreage Loop Test: the whole-farm premium rate as each whole-farm crop's
// acres grow from 10 to 2960.
std::string acreage_loop_text(const policy_inputs& inputs, const policy_derived& page,
                              const reference_data& data, alert_sink& alerts);
// B Value Dump: the single-crop and whole-farm tables of the policy's state.
std::string b_value_dump_text(const policy_inputs& inputs, const policy_derived& page,
                              const reference_data& data, alert_sink& alerts);
