// SPDX-License-Identifier: GPL-3.0-or-later
// How the control or table cell with the keyboard focus shows it: a solid frame.
#pragma once

#include <QPainter>
#include <QRect>

#include "design.h"
#include "qt_types.h"

namespace zorbelio::desktop {

// Draws the frame in the focus colour (or another) just inside `rect`, `width` pixels wide,
// without antialiasing.
inline void drawFocusFrame(QPainter& painter, const QRect& rect, int width,
                           const QColor& colour = toQColor(design::focusColour)) {
    const int w = qMin(width, qMin(rect.width(), rect.height()) / 2);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), colour);
}

}  // namespace zorbelio::desktop
