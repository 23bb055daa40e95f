#pragma once

#include <string>
#include <vector>

struct reference_data;

// Which figures of a policy the loaded rating data can rate. A table that was
// never supplied must not rate as zero coefficients: the figures built on it
// are not rated at all, and the pages and the tool say what is missing.
// Guarantees need no table and are always rated.

// A piece of rating data a figure needs.
enum class missing_rating_data {
    county_yields,     // the county's record carries no yield for any crop
    single_crop_table, // the state's single-crop B values
    whole_farm_table,  // the whole-farm B values the state reads
};

struct rating_availability {
    int state_fips = 0;
    int county_fips = 0;
    bool county_yields = false; // the county is found and has at least one nonzero yield
    bool single_crop_table = false;
    bool whole_farm_table = false;

    // Unit and enterprise premiums, with their subsidies and producer premiums.
    bool crop_premiums() const { return county_yields && single_crop_table; }
    // The whole-farm premium: its crops' rates feed the minimum-rate rule, so
    // it needs the single-crop table too.
    bool whole_farm_premium() const { return crop_premiums() && whole_farm_table; }
};

rating_availability rating_availability_of(const reference_data& data, int state_fips, int county_fips);

// What keeps a crop page's premiums (or the whole-farm page's premiums) from
// being rated, in the order of the enum; empty when nothing is missing.
std::vector<missing_rating_data> missing_for_crop_page(const rating_availability& availability);
std::vector<missing_rating_data> missing_for_whole_farm_page(const rating_availability& availability);

// One clause naming what is missing and what cannot be rated for it, starting
// in lower case: "no single-crop rating table for Minnesota is loaded:
// premiums cannot be rated".
std::string missing_data_text(const reference_data& data, const rating_availability& availability,
                              missing_rating_data what);

// One line for a page: each clause as a sentence, then the remedy, which is
// `remedy_one` or `remedy_several` by the number of missing pieces; empty when
// nothing is missing.
std::string missing_data_line(const reference_data& data, const rating_availability& availability,
                              const std::vector<missing_rating_data>& missing, const std::string& remedy_one,
                              const std::string& remedy_several);
