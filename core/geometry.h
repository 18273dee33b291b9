// SPDX-License-Identifier: GPL-3.0-or-later
// Points, sizes and rectangles in whole pixels, as the core hands them to a face.
#pragma once

#include <cmath>

namespace zorbelio {

// A length to the nearest whole pixel, halves up (2.5 to 3, -2.5 to -2), as CSS round() does:
// the one rounding of every mapped length, so that the page's stylesheet and the faces agree.
inline double halvesUp(double pixels) { return std::floor(pixels + 0.5); }
inline int wholePixels(double pixels) { return static_cast<int>(halvesUp(pixels)); }

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// The pixels from (x, y) to (x + width - 1, y + height - 1).
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Point topLeft() const { return {.x = x, .y = y}; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The rectangle from a mapped top-left corner to a mapped bottom-right one (the corner past
// its last pixel), so that rectangles that touch before the mapping touch after it.
constexpr Rect spanning(Point topLeft, Point end) {
    return {.x = topLeft.x, .y = topLeft.y, .width = end.x - topLeft.x, .height = end.y - topLeft.y};
}

}  // namespace zorbelio
