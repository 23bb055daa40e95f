#include "ui/app/display_check.h"

#include <cstdlib>

namespace {
bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}
} // namespace

std::string missing_display_reason(const char* display, const char* wayland_display,
                                   const char* qpa_platform) {
    if (is_set(display) || is_set(wayland_display) || is_set(qpa_platform))
        return {};
    return "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string missing_display_reason() {
#if defined(__linux__)
    return missing_display_reason(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                  std::getenv("QT_QPA_PLATFORM"));
#else
    return {};
#endif
}
