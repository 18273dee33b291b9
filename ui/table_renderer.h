// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a dealt table as the 6-column grid of white numbers and yellow symbols.
#pragma once

#include <string>

#include "drawing_surface.h"
#include "symbol_table.h"

namespace zorbelio {

class TableRenderer {
public:
    static constexpr int rows = 20;
    static constexpr int columns = 6;
    static constexpr int columnWidth = 100;  // pixels
    static constexpr int rowHeight = 30;     // pixels
    static constexpr int symbolOffset = 50;  // from a number to its symbol, pixels
    static constexpr const char* numberFace = "Arial";
    static constexpr const char* symbolFace = "Wingdings";

    // Draws all 100 cells over whatever the surface holds; it does not clear first.
    void render(const SymbolTable& table, DrawingSurface& surface) const;

    // " 7 ", " 42 ": a blank where a sign would stand, the digits, a blank.
    static std::string numberText(int n);
};

}  // namespace zorbelio
