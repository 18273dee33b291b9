// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a dealt table as the 6-column grid of white numbers and yellow symbols.
#pragma once

#include <string>

#include "drawing_surface.h"
#include "table_model.h"

namespace zorbelio {

class TableRenderer {
public:
    // Draws all the table's cells over whatever the surface holds; it does not clear first.
    // Each cell is its number in the number face, then its symbol in the symbol face, at
    // the cell's box and 50 pixels to the right of it.
    void render(const TableModel& table, DrawingSurface& surface) const;

    // " 7 ", " 42 ": a blank where a sign would stand, the digits, a blank.
    static std::string numberText(int n);
};

}  // namespace zorbelio
