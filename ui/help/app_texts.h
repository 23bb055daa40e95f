#pragma once

#include "zavo_build.h"

// Texts and identity of the application, shown in captions and the About box
// and used to find the per-user settings.
namespace app_texts {

inline constexpr const char* organisation = "Tolvan";
inline constexpr const char* application_name = "Zavo Calculator 2002";
inline constexpr const char* main_frame_title = "Zavo (sm) Calculator 2002";
inline constexpr const char* untitled_base_name = "ZavoCalc";
inline constexpr const char* idle_status = "Ready";

inline constexpr const char* about_caption = "About Zavo(sm) Calculator";
inline constexpr const char* version_format = "Zavo Calculator Version %.2f";
inline constexpr double version = zavo_build::version_number;
inline constexpr const char* build_date_format = "Build Date: %s";
inline constexpr const char* build_date = "Jan 14 2002";
inline constexpr const char* licence =
    "Free software under the GNU General Public License, version 3 or later.";

// Scenarios save as .zavo (the same INI text) so the desktop can open them
// with the calculator; .ini files keep opening.
inline constexpr const char* scenario_file_filter = "Scenario files (*.zavo *.ini);;All files (*)";
inline constexpr const char* scenario_extension = ".zavo";

} // namespace app_texts
