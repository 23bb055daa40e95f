#pragma once

// The single-crop premium rates: the sum of X x B in the column of the
// state, crop, the county's region and the harvest option, to 4 places; 0
// where the state's table has no column for the crop.

class insurance_unit;
struct enterprise_unit;
struct rating_frame;

double unit_premium_rate(const rating_frame& frame, int crop_number, const insurance_unit& unit);
// The enterprise unit's rate and the crop's rate inside the whole-farm unit,
// of the crop's enterprise unit and its rate variable R.
double enterprise_premium_rate(const rating_frame& frame, int crop_number, const enterprise_unit& unit,
                               double r);
double whole_farm_crop_premium_rate(const rating_frame& frame, int crop_number, const enterprise_unit& unit,
                                    double r);
