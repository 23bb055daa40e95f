#pragma once

#include "model/budget_plan.h"
#include "model/policy_derived.h"
#include "model/policy_inputs.h"
#include "model/quote_details.h"
#include "model/risk_assumptions.h"
#include "model/unit_limit.h"

class alert_sink;
class profile_store;
struct reference_data;

// One policy scenario as a document holds it: the inputs the user enters, the
// derived record its pages last showed, the reference data set it rates on
// (the built-in tables unless another is given) and where rating-data faults
// are reported. Rating never changes it: the pages rate its inputs
// (rating/rate.h) and the document keeps the record they return.
struct farm_policy {
    policy_inputs inputs;
    quote_details quote;    // for the printed quote; kept in scenario files only
    risk_assumptions risk;  // what the payment figures assume; the [Risk] group
    coverage_budget budget; // what the farmer can spend on coverage; the [Budget] group
    policy_derived derived;
    const reference_data* data;
    alert_sink* alerts;

    explicit farm_policy(const reference_data& data);
    farm_policy(); // on the built-in tables
    // A policy of the given inputs with a fresh derived record holding the
    // county's reference yields.
    farm_policy(const reference_data& data, const policy_inputs& inputs);

    // --- model operations ---
    void reset_defaults();
    // A new farmer in the same county: no units (so no yields, acres or
    // shares) and of the quote only the agent's own details; the county,
    // prices and options stay.
    void start_new_farm();
    // Reads the county's reference yields into the record and every unit.
    void refresh_county_values();
    // Adds default units at the tail or removes them from the tail; a crop
    // holds at most max_units_per_crop units.
    void set_unit_count(int crop_number, int n);
    static constexpr int max_units_per_crop = ::max_units_per_crop;

    // --- settings ---
    void load_settings(profile_store& store);
    void save_settings(profile_store& store) const;
};
