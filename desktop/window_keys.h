// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys: zoom in, zoom out, the starting size, and Alt+F4.
#pragma once

class QWidget;

namespace zorbelio::desktop {

class WindowViewport;

// Adds the window's keys to it as actions (found by their object names zoomIn, zoomOut,
// resetZoom and closeWindow), wherever the focus is in the window:
// - Ctrl+Plus (also Ctrl+=, and so Ctrl+Shift+= where plus needs Shift, and the keypad's
//   plus) zooms in one step, Ctrl+Minus out, and Ctrl+0 returns to the size the program
//   started with;
// - Alt+F4 closes the window, even where no window manager offers it.
// The viewport must outlive the window's actions.
void addWindowKeys(QWidget* window, WindowViewport& viewport);

}  // namespace zorbelio::desktop
