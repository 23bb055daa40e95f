#pragma once

#include "model/policy_derived.h"
#include "model/policy_inputs.h"
#include "model/policy_rating.h"

class profile_store;
struct reference_data;

// One policy scenario as a document holds it: the inputs the user enters and
// the record the rating operations derive from them, on one reference data set
// (the built-in tables unless another is given), reporting rating-data faults
// to its alert sink.
//
// The rating operations (policy_rating) work on the policy in place. The pure
// rating functions (rating/rate.h) rate a policy_inputs where it is and return
// figures together with the derived record; nothing else of the policy changes.
class farm_policy : public policy_inputs, public policy_rating {
public:
    explicit farm_policy(const reference_data& data);
    farm_policy(); // on the built-in tables
    // A policy of the given inputs with a fresh derived record holding the
    // county's reference yields.
    farm_policy(const reference_data& data, const policy_inputs& inputs);
    farm_policy(const farm_policy&) = delete;
    farm_policy& operator=(const farm_policy&) = delete;

    policy_inputs& inputs() { return *this; }
    const policy_inputs& inputs() const { return *this; }
    using policy_inputs::units;
    using policy_rating::derived;

    // --- model operations ---
    void reset_defaults();
    void refresh_county_values();
    // Deep copy: the copy shares no unit with `other`; it rates on the same
    // data set and reports to the same alert sink.
    void copy_from(const farm_policy& other);
    // Adds default units at the tail or removes them from the tail; a crop
    // holds at most max_units_per_crop units.
    void set_unit_count(int crop_number, int n);
    static constexpr int max_units_per_crop = 7;

    // --- settings ---
    void load_settings(profile_store& store);
    void save_settings(profile_store& store) const;
};
