#pragma once

#include "county/crops.h"

// Dialog item ids of the main form (template 101). Every control carries its id
// as its objectName ("1007"), so tests and tools find a control by the id the
// form's documentation gives.
namespace form_101 {

inline constexpr int state_combo = 1010;
inline constexpr int county_combo = 1011;

inline constexpr per_crop<int> crop_box{{1007, 1008, 1025, 1029, 1031, 1035, 1090}};
inline constexpr per_crop<int> harvest_guarantee_box{{1092, 1094, 1096, 1098, 1100, 1102, 1104}};
inline constexpr per_crop<int> price_edit{{1000, 1001, 1002, 1039, 1041, 1044, 1079}};
inline constexpr per_crop<int> volatility_edit{{1006, 1009, 1036, 1054, 1062, 1070, 1084}};
inline constexpr per_crop<int> units_edit{{1004, 1005, 1225, 1227, 1230, 1233, 1237}};
inline constexpr per_crop<int> pp_plus5_edit{{1014, 1019, 1022, 1057, 1065, 1073, 1086}};
inline constexpr per_crop<int> pp_plus10_edit{{1017, 1024, 1027, 1060, 1068, 1076, 1088}};

} // namespace form_101
