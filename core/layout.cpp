// SPDX-License-Identifier: GPL-3.0-or-later
// The design's boxes, mapped.
#include "layout.h"

namespace zorbelio {

Layout::Placement Layout::place(Control control) const {
    const design::ControlDesign& designed = design::control(control);
    return {.box = viewport_.map(designed.box), .fontPixels = viewport_.pixels(designed.pixels)};
}

Rect Layout::cell(int n) const { return viewport_.map(design::cellBox(n)); }

Rect Layout::cellInTable(int n) const {
    const Rect table = box(Control::table);
    Rect inTable = cell(n);
    inTable.x -= table.x;
    inTable.y -= table.y;
    return inTable;
}

Point Layout::drawnInTable(Point design) const {
    const Rect table = box(Control::table);
    const Point drawn = viewport_.map(design);
    return {.x = drawn.x - table.x, .y = drawn.y - table.y};
}

int Layout::focusWidth() const { return design::focusFrameWidth(viewport_.pixels(design::focusWidth)); }

}  // namespace zorbelio
