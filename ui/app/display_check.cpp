#include "ui/app/display_check.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

#if defined(__linux__)
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {
bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

#if defined(__linux__)
bool connects(int family, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, address, length) == 0;
    ::close(fd);
    return connected;
}

bool local_socket_answers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool tcp_answers(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool answered = false;
    for (addrinfo* at = found; at != nullptr && !answered; at = at->ai_next)
        answered = connects(at->ai_family, at->ai_addr, at->ai_addrlen);
    ::freeaddrinfo(found);
    return answered;
}
#endif
} // namespace

std::string missing_display_reason(const char* display, const char* wayland_display,
                                   const char* qpa_platform) {
    if (is_set(display) || is_set(wayland_display) || is_set(qpa_platform))
        return {};
    return "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

bool x_display_reachable(const char* display) {
#if defined(__linux__)
    // DISPLAY is [host]:number[.screen]; the server listens on a local socket
    // for an empty host (or "unix"), on TCP port 6000 + number otherwise.
    const std::string_view text = display != nullptr ? display : "";
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string host(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    rest = rest.substr(0, rest.find('.'));
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos || rest.size() > 5)
        return false;
    const int number = std::atoi(std::string(rest).c_str());
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return local_socket_answers(path, true) || local_socket_answers(path, false);
    }
    return tcp_answers(host, 6000 + number);
#else
    (void)display;
    return true;
#endif
}

std::string missing_display_reason() {
#if defined(__linux__)
    const char* display = std::getenv("DISPLAY");
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    const char* qpa_platform = std::getenv("QT_QPA_PLATFORM");
    std::string reason = missing_display_reason(display, wayland_display, qpa_platform);
    // Only DISPLAY names the display Qt will use: make sure a server answers
    // there, or Qt's platform plugin would abort.
    if (reason.empty() && !is_set(wayland_display) && !is_set(qpa_platform) && !x_display_reachable(display))
        reason = "no display is available (no X server answers at DISPLAY=" + std::string(display) + ")";
    return reason;
#else
    return {};
#endif
}
