#pragma once

#include <array>

// Dialog item ids of the whole-farm page, kept as each control's objectName.
// Per-row arrays hold Corn .. Winter Wheat at positions 0..6 and the whole
// farm at `whole_farm_row`.
namespace whole_farm_page_ids {

inline constexpr int whole_farm_row = 7;

inline constexpr std::array<int, 8> coverage_level_combo{1249, 1250, 1251, 1252, 1253, 1254, 1255, 1256};
inline constexpr std::array<int, 8> pp_level_combo{1028, 1034, 1037, 1050, 1071, 1074, 1080, 1038};

inline constexpr std::array<int, 8> selected_guarantee_label{1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264};
inline constexpr std::array<int, 8> premium_per_acre_label{1175, 1176, 1177, 1180, 1190, 1220, 1232, 1178};
inline constexpr std::array<int, 8> total_premium_label{1185, 1188, 1191, 1193, 1199, 1224, 1239, 1195};
inline constexpr std::array<int, 8> subsidy_label{1194, 1200, 1202, 1205, 1208, 1226, 1241, 1203};
inline constexpr std::array<int, 8> producer_premium_label{1181, 1182, 1183, 1187, 1197, 1222, 1235, 1184};

inline constexpr int harvest_option_box = 1215;
inline constexpr int copy_button = 1172;
inline constexpr int test_button = 1236;
inline constexpr int acreage_loop_test_button = 1246;
inline constexpr int b_value_dump_button = 1247;
inline constexpr int limited_line = 1218;
inline constexpr int status_line = 1173;

} // namespace whole_farm_page_ids
