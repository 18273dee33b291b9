// SPDX-License-Identifier: GPL-3.0-or-later
// How the control or table cell with the keyboard focus shows it: a solid frame.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace focusframe {

// Orange-red: about 3.5:1 against the light button face and 3.9:1 against the blue
// background, so the frame shows on both.
inline constexpr QColor colour{232, 62, 0};
// Its width in design pixels; never thinner than 2 pixels on screen.
inline constexpr int designWidth = 3;
inline constexpr int minimumWidth = 2;

// Draws the frame just inside `rect`, `width` pixels wide, without antialiasing.
inline void draw(QPainter& painter, const QRect& rect, int width) {
    const int w = qMin(width, qMin(rect.width(), rect.height()) / 2);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), colour);
}

}  // namespace focusframe
