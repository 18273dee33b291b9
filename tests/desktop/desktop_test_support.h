// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop tests share: a grab in logical pixels, a colour's pixels in it, a frame round it.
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

// Whether the outer `width` pixels all round the image are `colour`: a focus frame.
inline bool framed(const QImage& image, const QColor& colour, int width) {
    const int w = image.width();
    const int h = image.height();
    for (int i = 0; i < width; ++i) {
        for (int x = 0; x < w; ++x) {
            if (image.pixelColor(x, i) != colour || image.pixelColor(x, h - 1 - i) != colour) return false;
        }
        for (int y = 0; y < h; ++y) {
            if (image.pixelColor(i, y) != colour || image.pixelColor(w - 1 - i, y) != colour) return false;
        }
    }
    return true;
}

}  // namespace zorbelio::desktop::testing
