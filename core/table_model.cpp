// SPDX-License-Identifier: GPL-3.0-or-later
// The table's cells, their boxes and names, and moving between them.
#include "table_model.h"

#include <algorithm>

#include "design.h"
#include "pictographs.h"

namespace zorbelio {

// The index is also the cell's number and gives its place: with 6 columns, 54 falls in row 9,
// column 0. A symbol without a name leaves the number alone, with no space after it.
TableModel::TableModel(const SymbolTable& table, Language language) {
    cells_.reserve(tableSize);
    for (int n = 0; n < tableSize; ++n) {
        TableCell cell;
        cell.number = n;
        cell.symbol = table.entries[n];
        cell.row = n / design::columns;
        cell.column = n % design::columns;
        cell.box = design::cellBox(n);
        const std::string symbol = translated(symbolName(cell.symbol), language);
        cell.name = std::to_string(n) + (symbol.empty() ? "" : " " + symbol);
        cells_.push_back(std::move(cell));
    }
}

int TableModel::rowCount() const { return cells_.empty() ? 0 : cells_.back().row + 1; }

int TableModel::columnCount() const { return cells_.empty() ? 0 : design::columns; }

int TableModel::cellAt(int row, int column) const {
    // Without the column test, column 6 of row 0 would give index 6, the first cell of row 1. With
    // no table columnCount() is 0, so every column is refused.
    if (row < 0 || column < 0 || column >= columnCount()) return -1;
    const int index = row * design::columns + column;
    return index < int(cells_.size()) ? index : -1;
}

int TableModel::cellAt(Point design) const {
    // Division cuts toward zero, so a point just left of or above the grid would otherwise land in
    // its first column or row.
    if (design.x < 0 || design.y < 0) return -1;
    return cellAt(design.y / design::rowHeight, design.x / design::columnWidth);
}

int TableModel::moved(int index, Move move) const {
    if (cells_.empty()) return -1;
    const int last = int(cells_.size()) - 1;
    index = std::clamp(index, 0, last);
    const TableCell& cell = cells_[index];
    const int columns = design::columns;
    switch (move) {
    case Move::left: return cell.column > 0 ? index - 1 : index;
    // The last row is short: 99 is in column 3, so the column test alone would let the move run
    // past it.
    case Move::right: return cell.column < columns - 1 && index < last ? index + 1 : index;
    case Move::up: return cell.row > 0 ? index - columns : index;
    case Move::down: return index + columns <= last ? index + columns : index;
    case Move::home: return index - cell.column;
    // From 97, in column 1, the row's end would be 101, so the move stops at 99.
    case Move::end: return std::min(index - cell.column + columns - 1, last);
    }
    return index;
}

}  // namespace zorbelio
