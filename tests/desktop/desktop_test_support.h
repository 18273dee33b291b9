// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop tests share: a grab in logical pixels, and counting a colour's pixels in it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace zorbelio::desktop::testing {

inline int count(const QImage& image, const QRect& area, const QColor& colour) {
    int found = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) found += image.pixelColor(x, y) == colour;
    return found;
}

// A widget's grab in logical pixels, for colour checks at any pixel ratio.
inline QImage logicalShot(QWidget& widget) {
    return widget.grab().toImage().scaled(widget.size()).convertToFormat(QImage::Format_RGB32);
}

}  // namespace zorbelio::desktop::testing
