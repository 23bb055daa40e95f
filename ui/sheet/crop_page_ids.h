#pragma once

#include <array>

// Dialog item ids of a crop page. Every control carries its id as its
// objectName, so tests find a control by the id the page gives it. Per-row
// arrays hold unit row k at position k - 1.
namespace crop_page_ids {

inline constexpr int coverage_level_combo = 1012;
inline constexpr int pp_level_combo = 1015;
inline constexpr int sections_edit = 1179;
inline constexpr int copy_button = 1172;
inline constexpr int rate_summary_line = 1173;
inline constexpr int averages_line = 1174;

inline constexpr std::array<int, 7> unit_number_label{1129, 1130, 1131, 1132, 1133, 1134, 1135};
inline constexpr std::array<int, 7> optional_unit_box{1048, 1056, 1064, 1069, 1072, 1075, 1078};

inline constexpr std::array<int, 7> aph_yield_edit{1081, 1091, 1103, 1105, 1106, 1107, 1108};
inline constexpr std::array<int, 7> aph_rate_edit{1083, 1093, 1109, 1110, 1111, 1112, 1113};
inline constexpr std::array<int, 7> reference_yield_edit{1085, 1095, 1114, 1115, 1116, 1117, 1118};
inline constexpr std::array<int, 7> acres_edit{1087, 1097, 1119, 1120, 1121, 1122, 1123};
inline constexpr std::array<int, 7> share_edit{1089, 1101, 1124, 1125, 1126, 1127, 1128};
inline constexpr std::array<int, 7> written_agreement_edit{1090, 1102, 1138, 1140, 1142, 1144, 1145};
// Only on the pages whose crops have the factor.
inline constexpr std::array<int, 7> fn_or_fo_factor_edit{1258, 1259, 1260, 1261, 1262, 1263, 1264};
inline constexpr std::array<int, 7> short_rate_factor_edit{1092, 1104, 1147, 1149, 1151, 1175, 1176};

inline constexpr std::array<int, 7> revenue_guarantee_label{1136, 1137, 1139, 1141, 1143, 1146, 1148};
inline constexpr std::array<int, 7> premium_per_acre_label{1150, 1152, 1153, 1154, 1155, 1156, 1157};
inline constexpr std::array<int, 7> total_premium_label{1165, 1166, 1167, 1168, 1169, 1170, 1171};
inline constexpr std::array<int, 7> subsidy_label{1186, 1189, 1192, 1196, 1198, 1201, 1204};
inline constexpr std::array<int, 7> producer_premium_label{1158, 1159, 1160, 1161, 1162, 1163, 1164};

} // namespace crop_page_ids
