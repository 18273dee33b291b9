// SPDX-License-Identifier: GPL-3.0-or-later
// Tries the X11 and Wayland displays the environment names, as Qt would connect to them.
#include "platform_choice.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

#include "environment.h"
#include "failure_lines.h"

namespace zorbelio::start {

namespace {

// Empty if the X display answers, otherwise why not. Connecting costs a round trip at
// start-up, so it is made only where another platform could take over (`connect`); the
// last choice is left to Qt, whose failure gives the same line.
std::string tryX11(bool connect) {
    const std::string display = variable("DISPLAY");
    if (display.empty()) return failureLine(Failure::x11NotSet);
    if (!connect) return {};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers ? std::string() : failureLine(Failure::x11Silent, {display});
}

// Empty if the Wayland compositor answers on its socket, otherwise why not. As libwayland
// has it: WAYLAND_DISPLAY, "wayland-0" if unset, is a path or a name in $XDG_RUNTIME_DIR.
std::string tryWayland() {
    const auto [name, named] = waylandDisplay();
    std::string path = name;
    const std::string silent = failureLine(Failure::waylandSilent, {name});
    const std::string unset = named ? "" : failureLine(Failure::waylandNotSet);
    if (name.front() != '/') {
        const std::string runtime = variable("XDG_RUNTIME_DIR");
        struct stat status = {};
        if (runtime.empty()) return withNotes(silent, {unset, failureLine(Failure::runtimeNotSet)});
        if (stat(runtime.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            return withNotes(silent, {unset, failureLine(Failure::runtimeMissing, {runtime})});
        }
        path = runtime + "/" + name;
    }
    std::string why = withNotes(silent, {unset});
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return why;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers =
        socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0) close(socket);
    return answers ? std::string() : why;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        if (end > start) parts.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

PlatformChoice choosePlatform(const std::string& program) {
    // "name;other:arguments": the names Qt tries in turn, and the arguments each gets.
    const std::string asked = variable("QT_QPA_PLATFORM");
    const std::string::size_type colon = asked.find(':');
    const std::string arguments = colon == std::string::npos ? "" : asked.substr(colon);
    std::vector<std::string> names = split(asked.substr(0, colon), ';');
    if (names.empty()) {
        if (!variable("DISPLAY").empty()) names.emplace_back("xcb");
        if (!variable("WAYLAND_DISPLAY").empty()) names.emplace_back("wayland");
    }
    if (names.empty()) {
        return {{}, failureLine(Failure::noDisplay, {program})};
    }
    std::string failures;
    for (const std::string& name : names) {
        const bool last = &name == &names.back();
        const std::string why = name == "xcb"                 ? tryX11(!last)
                                : name.starts_with("wayland") ? tryWayland()
                                                              : std::string();
        if (why.empty()) {
            setenv("QT_QPA_PLATFORM", (name + arguments).c_str(), 1);
            return {name, {}};
        }
        failures += (failures.empty() ? "" : "; ") + why;
    }
    return {{}, failures};
}

}  // namespace zorbelio::start
