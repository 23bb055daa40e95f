#pragma once

#include <string>

// The names of the stored values of a crop and of a unit, formed once: a
// batch loads thousands of scenarios, each reading every name.
struct crop_setting_keys {
    std::string crop_selected;        // "Crop Selected Corn"
    std::string harvest_guarantee;    // "Harvest Guarantee Corn"
    std::string sections;             // "Sections Corn"
    std::string price;                // "Price Corn"
    std::string price_volatility;     // "Price Volatility Corn"
    std::string units;                // "Units Corn"
    std::string coverage;             // "Coverage 1"
    std::string enterprise_coverage;  // "Enterprise Coverage 1"
    std::string pp_select;            // "Prevented Planting Select 1"
    std::string pp_select_enterprise; // "Prevented Planting Select Enterprise 1"
    std::string pp_factor_plus5;      // "PP Factor Plus5 Corn"
    std::string pp_factor_plus10;     // "PP Factor Plus10 Corn"
};

struct unit_setting_keys {
    std::string optional_units;    // "Optional Units 1 01"
    std::string aph_rate;          // "APH Rate 1 01"
    std::string crop_acres;        // "Crop Acres 1 01"
    std::string county_yield;      // "County Yield 1 01"
    std::string aph_yield;         // "APH Yield 1 01"
    std::string crop_share;        // "Crop Share 1 01"
    std::string written_agreement; // "Written Agreement 1 01"
    std::string short_rate;        // "Short Rate 1 01"
    std::string fn_or_fo;          // "FN or FO 1 01"
};

const crop_setting_keys& crop_keys(int crop_number);

// The names of unit `unit_number` (from 1) of the crop: from the table for
// the units a crop may hold, otherwise formed into `formed`.
const unit_setting_keys& unit_keys(int crop_number, int unit_number, unit_setting_keys& formed);
