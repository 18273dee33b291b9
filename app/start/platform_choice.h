// SPDX-License-Identifier: GPL-3.0-or-later
// Which of Qt's platforms the program starts on, and the one line that says why none can.
#pragma once

#include <string>

namespace zorbelio::start {

struct PlatformChoice {
    std::string name;     // the platform to start ("xcb", "wayland", ...); empty if none can
    std::string failure;  // when none can: why, one line without the program's name
};

// Reads QT_QPA_PLATFORM (a list "wayland;xcb" and arguments after ':' included), DISPLAY,
// WAYLAND_DISPLAY and XDG_RUNTIME_DIR, before the toolkit starts. Unless the user names
// platforms, X11 comes first wherever its display answers (on a Wayland desktop that is
// XWayland, where the window can be kept out of the taskbar), then Wayland. Wayland, and
// X11 where another platform follows it, are tried by connecting to their display, so one
// that does not answer is passed over; any other platform is left to Qt. Sets QT_QPA_PLATFORM to the choice, with its
// arguments. `program` is how the user started the program, for the advice when there is
// no display at all.
PlatformChoice choosePlatform(const std::string& program);

}  // namespace zorbelio::start
