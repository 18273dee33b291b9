// SPDX-License-Identifier: GPL-3.0-or-later
// The core's layout of a window, for the real-window tests to look for each control where the
// window should have put it: shell assignments of each box ("x y w h"), of the table's origin
// and unit, and, as the layout maps the table's design pixels (its cells packed in a compact
// arrangement), of the table's box, its empty corner past 99, the revealed symbol's place, and
// two arrays: each number's cell, and each symbol's area (its place less the rows' edges,
// where the tails of the neighbouring rows' pictographs may reach; the same size for every n).
// With a language, the window's layout in it: mirrored where it is written right to left.
// Usage: layout_probe WIDTH HEIGHT [CODE]
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "layout.h"

int main(int argc, char** argv) {
    using namespace zorbelio;
    const std::optional<Language> language = argc == 4 ? languageFor(argv[3]) : Language::italian;
    if ((argc != 3 && argc != 4) || !language) {
        std::fprintf(stderr, "usage: layout_probe WIDTH HEIGHT [CODE]\n");
        return 2;
    }
    Viewport viewport(Viewport::Start::design);
    viewport.setWindowSize({.width = std::atoi(argv[1]), .height = std::atoi(argv[2])});
    const Layout layout(viewport, {}, Layout::Upright::underDesign, Layout::directionOf(*language));
    static constexpr const char* arrangements[] = {"designed", "upright", "lying"};
    std::printf("arrangement=%s\n", arrangements[static_cast<int>(layout.arrangement())]);
    for (const design::ControlDesign& control : design::controls) {
        const Layout::Placement placed = layout.place(control.control);
        std::printf("box_%s='%d %d %d %d' font_%s=%d\n", control.name, placed.box.x, placed.box.y, placed.box.width,
                    placed.box.height, control.name, placed.fontPixels);
    }
    const Rect origin = layout.tableRect({});
    std::printf("viewport_scale=%.17g viewport_x=%d viewport_y=%d\n", layout.tableUnit(), origin.x, origin.y);
    const auto print = [](const char* name, const Rect& r) {
        std::printf("%s='%d %d %d %d'\n", name, r.x, r.y, r.width, r.height);
    };
    print("table_rect", layout.tableRect({.x = 0, .y = 0, .width = 600, .height = 510}));
    print("corner_rect", layout.tableRect({.x = 400, .y = 480, .width = 200, .height = 30}));
    const auto symbolArea = [&layout](int n) {
        const Rect cell = design::cellBox(n);
        return layout.tableRect({.x = cell.x + design::symbolOffset, .y = cell.y, .width = 45, .height = 22});
    };
    const int edge = int(4 * layout.tableUnit() + 0.999);
    const Rect first = symbolArea(0);
    std::printf("number_cells=(");
    for (int n = 0; n < tableSize; ++n) {
        const Rect cell = design::cellBox(n);
        const Rect r =
            layout.tableRect({.x = cell.x, .y = cell.y, .width = design::symbolOffset, .height = cell.height});
        std::printf("%s'%d %d %d %d'", n ? " " : "", r.x, r.y, r.width, r.height);
    }
    std::printf(")\nsymbol_areas=(");
    for (int n = 0; n < tableSize; ++n) {
        const Rect r = symbolArea(n);
        std::printf("%s'%d %d %d %d'", n ? " " : "", r.x, r.y + edge, first.width, first.height - edge);
    }
    std::printf(")\n");
    return 0;
}
