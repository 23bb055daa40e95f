#pragma once

// Dialog item ids of the combination Test dialog, kept as each control's
// objectName.
namespace test_dialog_ids {

inline constexpr int state_combo = 1010;
inline constexpr int county_combo = 1011;
inline constexpr int first_pattern_edit = 1238;
inline constexpr int last_pattern_edit = 1240;
inline constexpr int first_pattern_label = 1242;
inline constexpr int last_pattern_label = 1244;

} // namespace test_dialog_ids
