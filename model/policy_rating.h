#pragma once

#include "county/county_lookup.h"
#include "county/crops.h"
#include "model/policy_derived.h"
#include "model/policy_inputs.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

class alert_sink;
struct whole_farm_results;
struct reference_data;

// The rating operations over a policy's inputs, which they only read, and a
// derived record, which they write: the working state of a rating. It reads
// the inputs where they are, so rating a caller's inputs copies none of their
// units. The inputs must outlive it and stay unchanged while it rates.
class policy_rating : public policy_derived {
public:
    policy_rating(const reference_data& data, const policy_inputs& inputs, alert_sink& alerts);
    policy_rating(const policy_rating&) = delete;
    policy_rating& operator=(const policy_rating&) = delete;

    const policy_inputs& inputs() const { return *inputs_; }
    policy_derived& derived() { return *this; }
    const policy_derived& derived() const { return *this; }

    // --- data set and alerts ---
    const reference_data& data() const { return *data_; }
    // Rates on another data set from now on; the caller keeps it alive.
    void rate_on(const reference_data& data) {
        data_ = &data;
        forget_county(); // the county is looked up in the new set
    }
    void set_alert_sink(alert_sink* sink);
    alert_sink& alerts() const { return *alerts_; }
    void alert(const std::string& text) const;

    // The county tables' values for the policy's state and county. Looked up
    // again only when the state or county changes, so a recompute reads the
    // tables once.
    const county_values& county() const;
    double pp_factor(int crop_number) const;
    double pp_factor_enterprise(int crop_number) const;
    // Weighted mean over the crops of the whole-farm unit; 1.0 for a zero total.
    double whole_farm_pp_factor(const per_crop<double>& weights) const;

    // --- county questions ---
    bool crop_offered_in_state(int crop_number) const;
    bool crop_offered(int crop_number) const;
    bool crop_rated(int crop_number) const;
    bool crop_in_whole_farm(int crop_number) const;

    // --- single-crop rating ---
    double b_value(int x_index, int column) const;
    int b_value_column(int crop_number, bool sd_east, bool mn_north, bool harvest_guarantee_option) const;
    double premium_rate_of_unit(int crop_number, const insurance_unit& unit);
    double sum_terms_of_unit(int column, int crop_number, const insurance_unit& unit) const;
    double x_term_of_unit(int x_index, int crop_number, const insurance_unit& unit) const;

    void build_enterprise_unit(int crop_number);
    void apply_sections_factor();
    double enterprise_x_term(int x_index, int crop_number) const;
    double sum_enterprise_terms(int column, int crop_number) const;
    double enterprise_premium_rate(int crop_number);
    double whole_farm_crop_x_term(int x_index, int crop_number) const;
    double sum_whole_farm_crop_terms(int column, int crop_number) const;
    double whole_farm_crop_premium_rate(int crop_number);

    // Appends the single-crop rating listing (CR LF line ends).
    void single_crop_dump(std::string& text, int crop_number);

    // --- whole-farm rating ---
    double whole_farm_premium_rate();
    double whole_farm_x_term(int x_index) const;
    double whole_farm_b_value(int x_index, int column) const;
    double sum_whole_farm_terms(int column) const;
    int whole_farm_combination_code() const;
    int whole_farm_column(int combination_code, bool sd_east, bool mn_north) const;
    int whole_farm_b_value_column(bool sd_east, bool mn_north) const;
    double yield_ratio(int crop_number) const;
    double yield_ratio_squared(int crop_number) const;
    double share_ratio(int i, int j) const;
    double share_ratio_squared(int i, int j) const;

    whole_farm_results compute_whole_farm_results();
    // (arg_minimum, arg_maximum)
    std::pair<double, double> arg_range(const per_crop<double>& acres, double total_acres) const;
    bool apply_whole_farm_minimum_rate(const per_crop<double>& acres, double& rate);

    // Appends the whole-farm regression listing (CR LF line ends).
    void whole_farm_dump(std::string& text);

protected:
    void forget_county() const { county_state_fips_ = 0; }

private:
    // The last sections factor result per crop and what it was formed from.
    struct sections_memo {
        bool valid = false;
        std::uint64_t aph_bar_bits = 0;
        int sections = 0;
        double result = 0.0;
    };
    per_crop<sections_memo> sections_memo_{};

    const policy_inputs* inputs_;
    const reference_data* data_;
    alert_sink* alerts_;
    mutable county_values county_;
    mutable int county_state_fips_ = 0; // 0: nothing looked up yet
    mutable int county_county_fips_ = 0;
};
