// SPDX-License-Identifier: GPL-3.0-or-later
// The program's environment as the start-up reads it.
#pragma once

#include <string>

namespace zorbelio::start {

// A variable's value; `otherwise` when it is unset or empty.
std::string variable(const char* name, const char* otherwise = "");

// The Wayland display that libwayland connects to: WAYLAND_DISPLAY, or "wayland-0" when it is
// unset; and whether the environment named it.
struct WaylandDisplay {
    std::string name;
    bool named = false;
};
WaylandDisplay waylandDisplay();

}  // namespace zorbelio::start
