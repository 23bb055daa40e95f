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

// Whether an X server answers at a DISPLAY value such as ":0" or "host:1.0".
bool x_display_reachable(const char* display);

// The same for this process's environment (always empty outside Linux); a
// DISPLAY at which no X server answers counts as no display.
std::string missing_display_reason();
