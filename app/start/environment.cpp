// SPDX-License-Identifier: GPL-3.0-or-later
// Variables of the environment, read once each where the start-up asks.
#include "environment.h"

#include <cstdlib>

namespace zorbelio::start {

std::string variable(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

WaylandDisplay waylandDisplay() {
    const std::string named = variable("WAYLAND_DISPLAY");
    return named.empty() ? WaylandDisplay{.name = "wayland-0", .named = false}
                         : WaylandDisplay{.name = named, .named = true};
}

}  // namespace zorbelio::start
