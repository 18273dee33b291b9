// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything goes in one window: each control's box and font size, each table cell's
// box and each printed text's place, all in the window's logical pixels, from the design's
// table of controls through the Viewport. Every face places its controls from here alone.
#pragma once

#include "design.h"
#include "geometry.h"
#include "viewport.h"

namespace zorbelio {

class Layout {
public:
    // The layout of the viewport as it stands; made anew (it is cheap) whenever the
    // viewport changes. The viewport must outlive it.
    explicit Layout(const Viewport& viewport) : viewport_(viewport) {}

    struct Placement {
        Rect box;        // window pixels; for a control sized to its text, where it starts
        int fontPixels;  // its font's size in window pixels, at least 1
    };
    Placement place(Control control) const;
    Rect box(Control control) const { return place(control).box; }

    // Number n's cell (its number and its symbol), window pixels.
    Rect cell(int n) const;
    // The same, from the top-left of the table's own box, where the canvas and the grid lie.
    Rect cellInTable(int n) const;
    // Where a text printed at a design position is drawn, from the top-left of the table's box.
    Point drawnInTable(Point design) const;
    // The printed texts' font size in window pixels.
    int drawingPixels() const { return viewport_.pixels(design::drawingPixels); }
    // The keyboard focus frame's width, never under its minimum.
    int focusWidth() const;

private:
    const Viewport& viewport_;
};

}  // namespace zorbelio
