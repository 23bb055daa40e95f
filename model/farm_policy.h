#pragma once

#include "model/unit_list.h"
#include "rating/whole_farm_results.h"

#include <array>
#include <string>
#include <utility>

class alert_sink;
class profile_store;
struct reference_data;

// One policy scenario: the county, the crops' inputs and insurance units, and
// the derived figures the rating operations write back. Per-crop arrays hold
// crop c at position c - 1.
//
// A policy rates against one reference data set (the built-in tables unless
// another is given) and reports rating-data faults to its alert sink.
class farm_policy {
public:
    explicit farm_policy(const reference_data& data);
    farm_policy(); // on the built-in tables
    farm_policy(const farm_policy&) = delete;
    farm_policy& operator=(const farm_policy&) = delete;

    // --- inputs ---
    int state_fips = 17;
    int county_fips = 1;
    std::array<bool, 7> crop_selected{};
    std::array<bool, 7> harvest_guarantee{};
    bool harvest_guarantee_whole_farm = false;
    double whole_farm_guarantee_per_acre = 0.0;            // derived
    std::array<double, 7> enterprise_guarantee_per_acre{}; // derived
    std::array<int, 7> sections{};
    std::array<unit_list, 7> unit_lists;
    std::array<double, 7> price{};
    std::array<int, 7> coverage_level{};
    std::array<int, 7> enterprise_coverage_level{};
    int whole_farm_coverage_level = 65;
    std::array<double, 7> pp_factor_plus5{};
    std::array<double, 7> pp_factor_plus10{};
    std::array<int, 7> pp_select{};
    std::array<int, 7> pp_select_enterprise{};
    int pp_select_whole_farm = 0;
    std::array<double, 7> price_volatility{};

    // --- derived by the rating operations ---
    std::array<double, 7> aph_bar{};
    std::array<double, 7> county_yield{};
    std::array<double, 7> yldbar{};
    std::array<double, 7> county_yield_max{};
    std::array<double, 7> sub{};
    std::array<double, 7> aph_bar_sections{};
    std::array<double, 7> liability_share{};
    double whole_farm_sub = 0.0;
    std::array<double, 7> guarantee_65_per_acre{};
    std::array<double, 7> enterprise_premium_per_acre{};
    double whole_farm_premium_per_acre = 0.0;
    std::array<double, 7> enterprise_premium{};

    // --- data set and alerts ---
    const reference_data& data() const { return *data_; }
    // Rates on another data set from now on; the caller keeps it alive.
    void rate_on(const reference_data& data) { data_ = &data; }
    void set_alert_sink(alert_sink* sink);
    alert_sink& alerts() const { return *alerts_; }
    void alert(const std::string& text) const;

    unit_list& units(int crop_number) { return unit_lists[static_cast<std::size_t>(crop_number - 1)]; }
    const unit_list& units(int crop_number) const {
        return unit_lists[static_cast<std::size_t>(crop_number - 1)];
    }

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
    double pp_factor(int crop_number) const;
    double pp_factor_enterprise(int crop_number) const;
    // Weighted mean over the crops of the whole-farm unit; 1.0 for a zero total.
    double whole_farm_pp_factor(const std::array<double, 7>& weights) const;

    // --- county questions ---
    bool crop_offered_in_state(int crop_number) const;
    bool crop_offered(int crop_number) const;
    bool crop_rated(int crop_number) const;
    bool crop_in_whole_farm(int crop_number) const;

    // --- settings ---
    void load_settings(profile_store& store);
    void save_settings(profile_store& store) const;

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
    std::pair<double, double> arg_range(const std::array<double, 7>& acres, double total_acres) const;
    bool apply_whole_farm_minimum_rate(const std::array<double, 7>& acres, double& rate);

    // Appends the whole-farm regression listing (CR LF line ends).
    void whole_farm_dump(std::string& text);

private:
    const reference_data* data_;
    alert_sink* alerts_;
};
