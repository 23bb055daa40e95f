#pragma once

class QComboBox;
struct reference_data;

// Coverage levels are chosen as fractions "0.65".."0.85" and stored as
// percents 65..85; the list position maps one to the other.

// All five levels; the stored percent is selected, any other selects nothing.
void fill_coverage_choices_all(QComboBox& combo, int coverage_percent);

// The levels the county offers for the crop (offered_coverage_levels).
void fill_coverage_choices_county(QComboBox& combo, int coverage_percent, const reference_data& data,
                                  int state_fips, int county_fips, int crop_number);

// Writes the selected level; without a selection the stored level stays, so a
// level the list cannot show survives a store.
void coverage_choice_percent(const QComboBox& combo, int& coverage_percent);
