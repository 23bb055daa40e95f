#pragma once

#include <string>

// Whether the desktop program can reach a display. Without one, Qt's platform
// plugin would abort the process; the program says so and points to the
// command-line tool instead.
//
// Returns an empty text when a display (or an explicit Qt platform) is
// available, otherwise the reason. Null arguments mean unset variables.
std::string missing_display_reason(const char* display, const char* wayland_display,
                                   const char* qpa_platform);

// The same for this process's environment (always empty outside Linux).
std::string missing_display_reason();
