// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, for the application and so for its window.
#pragma once

#include <QIcon>

namespace zorbelio::desktop {

// The program's desktop identity: its desktop entry, icon and metadata carry this name.
inline constexpr const char* applicationId = "org.example.Zorbelio";

// The installed application icon, an eye in the program's colours, rendered at the sizes
// window managers and task switchers ask for. Needs a QGuiApplication.
QIcon applicationIcon();

}  // namespace zorbelio::desktop
