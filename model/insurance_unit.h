#pragma once

class profile_store;

// One insurance unit of a crop. It has no number of its own: its unit number
// is its position in the crop's unit_list, counted from 1.
class insurance_unit {
public:
    bool optional_unit = false;
    double aph_yield = 0.0;
    double acres = 0.0;
    double share = 0.0;
    double county_yield = 0.0;           // reference yield; refreshed from the county tables
    double aph_rate = 0.0;               // base premium rate at 65% coverage
    double written_agreement_rate = 0.0; // 0 = none
    double short_rate_factor = 1.0;      // Winter Wheat
    double fn_or_fo_factor = 1.0;        // Spring Wheat and Barley

    bool operator==(const insurance_unit&) const = default;

    // Copies the nine data fields.
    void copy_values(const insurance_unit& other);

    // Acres times share: the acres the unit insures.
    double insured_acres() const { return acres * share; }

    // The factor that scales the unit's premiums: FN or FO for Spring Wheat
    // and Barley, the short rate for Winter Wheat, 1 for the other crops.
    double unit_factor(int crop_number) const;

    // The written agreement rate when it is positive, otherwise the 65% rate.
    double base_rate() const;

    // An optional unit's amount carries a 10% load (crops 1..7 only).
    void apply_optional_load(int crop_number, double& amount) const;

    void load_unit_settings(profile_store& store, int crop_number, int unit_number);
    void save_unit_settings(profile_store& store, int crop_number, int unit_number) const;
};
