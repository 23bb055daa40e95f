#pragma once

// Dialog item ids of the OK and Cancel buttons of the calculator sheet and its
// dialogs, kept as each button's objectName.
namespace dialog_button_ids {

inline constexpr int ok_button = 1;
inline constexpr int cancel_button = 2;

} // namespace dialog_button_ids
