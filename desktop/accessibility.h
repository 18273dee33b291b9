// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and magnifiers see of the program: its window, buttons, labels and
// table, each at its place in the screen's own pixels.
#pragma once

#include <QRect>

class QWidget;

namespace zorbelio::desktop {

// Installs the program's accessible objects for frmMain, its buttons, its labels and the
// table. Call before the first accessible object is made, that is before the window is
// built; a second call does nothing.
void installAccessibility();

// A rectangle in global device-independent pixels, as Qt lays widgets out, in the screen's
// own pixels, as AT-SPI clients read extents and hit-test points on X11. Qt's bridge passes
// each object's rect() on unchanged, so on a scaled X11 desktop (QT_SCALE_FACTOR=2, Xft.dpi
// 144) every object made here reports this instead. Off X11, the rectangle as it is.
QRect toScreenPixels(const QRect& logical, const QWidget* widget);

}  // namespace zorbelio::desktop
