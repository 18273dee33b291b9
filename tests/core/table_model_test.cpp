// SPDX-License-Identifier: GPL-3.0-or-later
// The dealt table as cells: numbers, symbols, places, boxes and names; finding and moving between cells.
#include <gtest/gtest.h>

#include <string>

#include "table_model.h"

using namespace zorbelio;

namespace {

// The secret "n" (quadrato nero) at every multiple of 9, "f" (sagittario) elsewhere.
SymbolTable dealt() {
    SymbolTable table;
    table.secretSymbol = "n";
    for (int n = 0; n < tableSize; ++n) table.entries[n] = n % 9 == 0 ? "n" : "f";
    return table;
}

}  // namespace

TEST(TableModel, HoldsTheHundredCellsInReadingOrder) {
    const TableModel model(dealt());
    ASSERT_EQ(model.cells().size(), 100u);
    EXPECT_EQ(model.rowCount(), 17);
    EXPECT_EQ(model.columnCount(), 6);
    for (int n = 0; n < tableSize; ++n) {
        const TableCell& cell = model.cells()[n];
        EXPECT_EQ(cell.number, n);
        EXPECT_EQ(cell.symbol, n % 9 == 0 ? "n" : "f");
        EXPECT_EQ(cell.row, n / 6);
        EXPECT_EQ(cell.column, n % 6);
        EXPECT_EQ(cell.box, (Rect{.x = 100 * (n % 6), .y = 30 * (n / 6), .width = 100, .height = 30})) << n;
        EXPECT_EQ(cell.name, std::to_string(n) + (n % 9 == 0 ? " quadrato nero" : " sagittario"));
    }
}

TEST(TableModel, NoTableHasNoCellsAndNoMoves) {
    const TableModel none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_EQ(none.columnCount(), 0);
    EXPECT_EQ(none.cellAt(0, 0), -1);
    EXPECT_EQ(none.moved(0, TableModel::Move::right), -1);
}

TEST(TableModel, AnUndealtEntryIsNamedByItsNumberAlone) {
    SymbolTable undealt;  // empty texts until the first deal
    EXPECT_EQ(TableModel(undealt).cells()[54].name, "54");
}

TEST(TableModel, FindsTheCellAtAPlace) {
    const TableModel model(dealt());
    EXPECT_EQ(model.cellAt(9, 0), 54);
    EXPECT_EQ(model.cellAt(16, 3), 99);
    EXPECT_EQ(model.cellAt(16, 4), -1);  // past 99
    EXPECT_EQ(model.cellAt(0, 6), -1);
    EXPECT_EQ(model.cellAt(-1, 0), -1);
    EXPECT_EQ(model.cellAt(Point{.x = 0, .y = 0}), 0);
    EXPECT_EQ(model.cellAt(Point{.x = 199, .y = 299}), 55);  // row 9, column 1
    EXPECT_EQ(model.cellAt(Point{.x = 450, .y = 485}), -1);
    EXPECT_EQ(model.cellAt(Point{.x = 600, .y = 0}), -1);
    EXPECT_EQ(model.cellAt(Point{.x = -1, .y = 5}), -1);
}

namespace {

struct MoveCase {
    const char* name;
    int from;
    TableModel::Move move;
    int to;
};

class TableMoves : public ::testing::TestWithParam<MoveCase> {};

using Move = TableModel::Move;

}  // namespace

TEST_P(TableMoves, StayOnTheGridAndNeverPast99) {
    const TableModel model(dealt());
    EXPECT_EQ(model.moved(GetParam().from, GetParam().move), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TableMoves,
    ::testing::Values(MoveCase{"rightFromTheFirst", 0, Move::right, 1}, MoveCase{"leftAtTheEdge", 6, Move::left, 6},
                      MoveCase{"leftInARow", 7, Move::left, 6}, MoveCase{"rightAtTheEdge", 11, Move::right, 11},
                      MoveCase{"downARow", 1, Move::down, 7}, MoveCase{"upAtTheTop", 3, Move::up, 3},
                      MoveCase{"upARow", 99, Move::up, 93}, MoveCase{"downFromTheLastFullRow", 93, Move::down, 99},
                      MoveCase{"downWhereTheLastRowEnds", 94, Move::down, 94},
                      MoveCase{"rightPast99", 99, Move::right, 99}, MoveCase{"endOfARow", 7, Move::end, 11},
                      MoveCase{"endOfTheLastRow", 96, Move::end, 99}, MoveCase{"homeOfARow", 10, Move::home, 6},
                      MoveCase{"fromOutsideIsFromTheNearest", 140, Move::left, 98}),
    [](const auto& info) { return std::string(info.param.name); });
