#pragma once

#include <string>
#include <vector>

// What each column of a state's B-value tables stands for, derived from the
// column rules the rating uses, so a user filling in a table knows where each
// value goes. Columns count from 0, as in the data files and "Column Index".

// A column of a state's 15-row single-crop table.
struct single_crop_column_info {
    int column = 0;
    std::string region;          // "MN-N", "MN-S", "SD-E", "SD-W"; empty where the state has one region
    int crop_number = 0;         // 1..7
    bool harvest_option = false; // the Harvest Guarantee Option's column
};

// A column of the 330-row whole-farm table that a state reads.
struct whole_farm_column_info {
    int column = 0;
    std::string label;        // as the B Value Dump names it: "ILRR0000", "MN-NCCC000"
    std::string region;       // as single_crop_column_info::region
    int combination_code = 0; // crops of the whole-farm unit, e.g. 110000 for Corn and Soybeans
    bool harvest_option = false;
};

// In column order; empty for a state outside the state table.
std::vector<single_crop_column_info> single_crop_layout(int state_fips);
std::vector<whole_farm_column_info> whole_farm_layout(int state_fips);

// "R" without the Harvest Guarantee Option, "C" with it.
inline const char* option_letter(bool harvest_option) {
    return harvest_option ? "C" : "R";
}

// The crops of a combination code in crop order: "Corn, Soybeans".
std::string combination_crops(int combination_code);
