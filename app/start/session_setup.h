// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets in its own environment before the toolkit starts, which reads it
// from there: a UTF-8 character type, and the session bus on which screen readers find it.
#pragma once

#include <string>

namespace zorbelio::start {

// Qt needs a UTF-8 character type. In the C or POSIX locale, or any other whose character set
// is not UTF-8, it switches LC_CTYPE itself and prints four lines about it; this makes the
// same choice first, quietly, through the environment: the locale's own language in UTF-8,
// else C.UTF-8. Every other category keeps what the user set. Leaves the process's locale C.
void chooseUtf8CharacterType();

// The session bus. A desktop session names it in DBUS_SESSION_BUS_ADDRESS; many Wayland
// sessions have it only at $XDG_RUNTIME_DIR/bus, which is taken when it is a socket of the
// user's. Failing that, libdbus would start a bus (fork and exec dbus-launch) as soon as the
// toolkit looks for the screen-reader bus: the program starts no other program, so the
// address becomes one libdbus cannot open, a quiet "no bus".
void chooseSessionBus();

// A path in a D-Bus address: every byte outside D-Bus's plain set as %XX.
std::string dbusEscaped(const std::string& path);

}  // namespace zorbelio::start
