// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out the 100 numbers and symbols row by row, 6 to a row.
#include "table_renderer.h"

namespace zorbelio {

std::string TableRenderer::numberText(int n) { return " " + std::to_string(n) + " "; }

void TableRenderer::render(const SymbolTable& table, DrawingSurface& surface) const {
    int j = 0;  // runs over every grid position; only the first 100 are drawn
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c, ++j) {
            if (j >= tableSize) continue;
            surface.setFontName(numberFace);
            surface.setTextColour(colours::white);
            surface.moveTo(columnWidth * c, rowHeight * r);
            surface.printText(numberText(j));
            surface.setFontName(symbolFace);
            surface.setTextColour(colours::yellow);
            surface.moveTo(columnWidth * c + symbolOffset, rowHeight * r);
            surface.printText(table.entries[j]);
        }
    }
}

}  // namespace zorbelio
