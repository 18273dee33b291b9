// SPDX-License-Identifier: GPL-3.0-or-later
// The core's layout of a window, for the real-window tests to look for each control where the
// window should have put it: shell assignments of each box ("x y w h") and of the table's
// origin and unit, which the tests' own mapping of the table's design pixels takes.
// Usage: layout_probe WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>

#include "layout.h"

int main(int argc, char** argv) {
    using namespace zorbelio;
    if (argc != 3) {
        std::fprintf(stderr, "usage: layout_probe WIDTH HEIGHT\n");
        return 2;
    }
    Viewport viewport(Viewport::Start::design);
    viewport.setWindowSize({.width = std::atoi(argv[1]), .height = std::atoi(argv[2])});
    const Layout layout(viewport);
    static constexpr const char* arrangements[] = {"designed", "upright", "lying"};
    std::printf("arrangement=%s\n", arrangements[static_cast<int>(layout.arrangement())]);
    for (const design::ControlDesign& control : design::controls) {
        const Layout::Placement placed = layout.place(control.control);
        std::printf("box_%s='%d %d %d %d' font_%s=%d\n", control.name, placed.box.x, placed.box.y, placed.box.width,
                    placed.box.height, control.name, placed.fontPixels);
    }
    const Rect origin = layout.tableRect({});
    std::printf("viewport_scale=%.17g viewport_x=%d viewport_y=%d\n", layout.tableUnit(), origin.x, origin.y);
    return 0;
}
