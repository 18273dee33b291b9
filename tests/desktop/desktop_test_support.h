// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop tests share: a grab in logical pixels, a colour's pixels in it, a frame round
// it; a screen with a drawn table for a canvas on its own.
#pragma once

#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "screen.h"
#include "table_canvas.h"

namespace zorbelio::desktop::testing {

// Pixels of nearly a colour: every channel within `near` of it (a thin stroke has few pixels of
// the pure colour).
inline int countNear(const QImage& image, const QRect& area, const QColor& colour, int near) {
    int found = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            found += std::abs(pixel.red() - colour.red()) <= near && std::abs(pixel.green() - colour.green()) <= near &&
                     std::abs(pixel.blue() - colour.blue()) <= near;
        }
    }
    return found;
}

// Pixels of exactly a colour.
inline int count(const QImage& image, const QRect& area, const QColor& colour) {
    return countNear(image, area, colour, 0);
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

// A screen with a canvas on it, as a window has: a table drawn and erased by hand, each
// change of it told to the canvas. The secret "n" at every multiple of 9, "f" elsewhere.
class DrawnTable : public Screen {
public:
    TableCanvas* canvas = nullptr;

    void draw() {
        SymbolTable dealt;
        dealt.secretSymbol = "n";
        for (int n = 0; n < tableSize; ++n) dealt.entries[n] = n % 9 == 0 ? "n" : "f";
        drawTable(dealt);
    }
    // A table of any symbols, as given (no secret's rule), drawn over a clear surface.
    void draw(const std::array<std::string, tableSize>& entries) {
        clearSurface();
        SymbolTable dealt;
        dealt.entries = entries;
        drawTable(dealt);
    }
    void clear() { clearSurface(); }

protected:
    void showChange(Part part) override {
        if (!canvas) return;
        if (part == Part::table) canvas->tableChanged();
        if (part == Part::currentCell) canvas->currentChanged();
    }
};

}  // namespace zorbelio::desktop::testing
