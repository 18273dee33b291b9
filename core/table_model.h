// SPDX-License-Identifier: GPL-3.0-or-later
// One dealt table as every face reads it: each of the 100 cells with its number, its
// symbol, its place in the grid and its box in design pixels, and the name it is read by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"
#include "language.h"
#include "symbol_table.h"

namespace zorbelio {

struct TableCell {
    int number = 0;
    Symbol symbol;
    int row = 0;
    int column = 0;
    Rect box;          // the number and its symbol, design pixels
    std::string name;  // as a reader reads it: "54 scorpione"
};

class TableModel {
public:
    // The arrow keys, Home and End, within the grid.
    enum class Move : std::uint8_t { left, right, up, down, home, end };

    // No table: no cells, no rows.
    TableModel() = default;
    // The cells of a dealt table, in reading order (row by row, 6 to a row).
    // The cells' names in `language`.
    explicit TableModel(const SymbolTable& table, Language language = Language::italian);

    const std::vector<TableCell>& cells() const { return cells_; }
    bool empty() const { return cells_.empty(); }
    int rowCount() const;
    int columnCount() const;  // 6, or 0 with no table
    // The cell at (row, column), or -1 where there is none (past 99, outside the grid).
    int cellAt(int row, int column) const;
    // The cell whose box holds a design point, or -1.
    int cellAt(Point design) const;
    // Where a key moves the current cell from `index`: never off the grid, never past 99.
    int moved(int index, Move move) const;

private:
    std::vector<TableCell> cells_;
};

}  // namespace zorbelio
