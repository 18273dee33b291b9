// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of an X11 server and window manager that Qt has no call for.
#pragma once

class QWidget;

namespace zorbelio::desktop {

// Asks the X server to repeat a held key as presses alone, without a release between
// them (XKB's detectable auto-repeat, as GTK asks for it). Qt tells such repeats from a new
// press only when it finds the pair in its queue, which it often does not; with presses
// alone, a key that is still down is plainly held. Call once the application exists; does
// nothing off X11.
void useDetectableAutoRepeat();

// Keeps a top-level window out of the taskbar and the pager (skip true), or lists it there
// again (false). Before the window is mapped it sets the window's state itself; once it is
// mapped it asks the window manager, as the window-manager hints specify. Does nothing off
// X11.
void setSkipTaskbar(QWidget* window, bool skip);

}  // namespace zorbelio::desktop
