#pragma once

// Dialog item ids of the About box's lines, kept as each label's objectName.
namespace about_dialog_ids {

inline constexpr int version_line = 1248;
inline constexpr int build_date_line = 1245;
inline constexpr int licence_line = 1249;

} // namespace about_dialog_ids
