#pragma once

#include <string>
#include <vector>

struct county_values;
struct reference_data;

// Which figures of a policy the loaded rating data can rate. A table that was
// never supplied must not rate as zero coefficients: the figures built on it
// are not rated at all, and the pages and the tool say what is missing.
// Guarantees need no table and are always rated.

// What a premium needs and may lack: a state the calculator rates, a county
// of it in the data, the county's yields, the state's tables, and for the
// whole-farm premium a unit of two or more crops.
enum class missing_rating_data {
    rated_state,       // the state code is not one of the states the calculator rates
    county,            // the county code is not in the state's county table
    county_yields,     // the county's record carries no yield for any crop
    single_crop_table, // the state's single-crop B values
    whole_farm_table,  // the whole-farm B values the state reads
    whole_farm_crops,  // fewer than two crops form the whole-farm unit
};

// Whether loading other rating data (a data directory) can supply it.
bool loadable(missing_rating_data what);

struct rating_availability {
    int state_fips = 0;
    int county_fips = 0;
    bool rated_state = false;   // one of the states the calculator rates
    bool county = false;        // the county is in the state's county table
    bool county_yields = false; // the county has at least one nonzero yield
    bool single_crop_table = false;
    bool whole_farm_table = false;

    // Unit and enterprise premiums, with their subsidies and producer premiums.
    bool crop_premiums() const { return rated_state && county && county_yields && single_crop_table; }
    // The whole-farm premium: its crops' rates feed the minimum-rate rule, so
    // it needs the single-crop table too.
    bool whole_farm_premium() const { return crop_premiums() && whole_farm_table; }
};

rating_availability rating_availability_of(const reference_data& data, int state_fips, int county_fips);
// The same, given the county's values a rating has already looked up.
rating_availability rating_availability_of(const reference_data& data, int state_fips, int county_fips,
                                           const county_values& county);

// What keeps a crop page's premiums (or the whole-farm page's premiums) from
// being rated, in the order of the enum; empty when nothing is missing. A
// state or county that is not there is the only reason given: nothing else
// can be asked of it. `whole_farm_crops` is how many crops form the
// whole-farm unit; without the county's yields, none can.
std::vector<missing_rating_data> missing_for_crop_page(const rating_availability& availability);
std::vector<missing_rating_data> missing_for_whole_farm_page(const rating_availability& availability,
                                                             int whole_farm_crops);

// Why there is no whole-farm unit of fewer than two crops, in lower case.
inline constexpr const char* whole_farm_crops_rule =
    "the whole-farm unit needs two or more crops other than Winter Wheat";

// One clause naming what is missing and what cannot be rated for it, starting
// in lower case: "no single-crop rating table for Minnesota is loaded:
// premiums cannot be rated".
std::string missing_data_text(const reference_data& data, const rating_availability& availability,
                              missing_rating_data what);

// One line for a page: each clause as a sentence, then the remedy, which is
// `remedy_one` or `remedy_several` by the number of missing pieces other data
// can supply (none: no remedy); empty when nothing is missing.
std::string missing_data_line(const reference_data& data, const rating_availability& availability,
                              const std::vector<missing_rating_data>& missing, const std::string& remedy_one,
                              const std::string& remedy_several);
