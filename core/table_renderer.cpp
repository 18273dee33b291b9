// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out the 100 numbers and symbols row by row, 6 to a row.
#include "table_renderer.h"

#include "design.h"

namespace zorbelio {

std::string TableRenderer::numberText(int n) {
    // Appended, not " " + ...: GCC 12's optimiser warns (-Wrestrict) about that operator+.
    std::string text(1, ' ');
    text += std::to_string(n);
    text += ' ';
    return text;
}

void TableRenderer::render(const TableModel& table, DrawingSurface& surface) const {
    for (const TableCell& cell : table.cells()) {
        surface.setFontName(design::arial);
        surface.setTextColour(design::numberColour);
        surface.moveTo(cell.box.x, cell.box.y);
        surface.printText(numberText(cell.number));
        surface.setFontName(design::wingdings);
        surface.setTextColour(design::symbolColour);
        surface.moveTo(cell.box.x + design::symbolOffset, cell.box.y);
        surface.printText(cell.symbol);
    }
}

}  // namespace zorbelio
