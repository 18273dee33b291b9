// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, for the application and so for its window.
#pragma once

#include <QIcon>

namespace zorbelio::desktop {

// The program's desktop identity, as the build sets it: its desktop entry, icon and metadata
// are installed under this name.
extern const char* const applicationId;

// The installed application icon, an eye in the program's colours, rendered at the sizes
// window managers and task switchers ask for. Needs a QGuiApplication.
QIcon applicationIcon();

}  // namespace zorbelio::desktop
