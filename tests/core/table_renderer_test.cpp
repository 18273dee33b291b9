// SPDX-License-Identifier: GPL-3.0-or-later
// The table's grid against a recording surface: cell order, positions, texts, the end.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "recording_surface.h"
#include "table_renderer.h"

using namespace zorbelio;
using zorbelio::fakes::RecordingSurface;

namespace {

constexpr std::ptrdiff_t callsPerCell = 8;  // font, colour, move, print; for the number, then the symbol

SymbolTable lettered() {
    // Entry n is a recognisable symbol: the letters a-z in turn, secret 'z' on multiples of 9.
    SymbolTable table;
    table.secretSymbol = "z";
    for (int n = 0; n < tableSize; ++n) table.entries[n] = n % 9 == 0 ? "z" : std::string(1, char('a' + n % 25));
    return table;
}

}  // namespace

TEST(TableRenderer, DrawsEachCellAsNumberInWhiteThenSymbolInYellow) {
    RecordingSurface surface;
    TableRenderer().render(TableModel(lettered()), surface);
    ASSERT_EQ(surface.calls.size(), 100u * 8);
    // Cell 43: row 7, column 1.
    const std::vector<std::string> cell43(surface.calls.begin() + 43 * callsPerCell,
                                          surface.calls.begin() + 44 * callsPerCell);
    EXPECT_EQ(cell43, (std::vector<std::string>{"font Arial", "colour 255,255,255", "move 100,210", "print  43 ",
                                                "font Wingdings", "colour 255,255,0", "move 150,210", "print s"}));
}

TEST(TableRenderer, PlacesNumberNAtColumnNMod6RowNDiv6AndNothingPast99) {
    RecordingSurface surface;
    const SymbolTable table = lettered();
    TableRenderer().render(TableModel(table), surface);
    for (int n = 0; n < tableSize; ++n) {
        const auto at = surface.calls.begin() + n * callsPerCell;
        const int x = 100 * (n % 6), y = 30 * (n / 6);
        EXPECT_EQ(at[2], "move " + std::to_string(x) + "," + std::to_string(y)) << n;
        EXPECT_EQ(at[3], "print  " + std::to_string(n) + " ") << n;
        EXPECT_EQ(at[6], "move " + std::to_string(x + 50) + "," + std::to_string(y)) << n;
        EXPECT_EQ(at[7], "print " + table.entries[n]) << n;
    }
    // The last cell drawn is 99 at row 16, column 3; position 100 (row 16, column 4) stays empty.
    EXPECT_EQ(surface.calls[99 * 8 + 2], "move 300,480");
}

TEST(TableRenderer, NumberTextHasOneBlankEachSide) {
    EXPECT_EQ(TableRenderer::numberText(0), " 0 ");
    EXPECT_EQ(TableRenderer::numberText(7), " 7 ");
    EXPECT_EQ(TableRenderer::numberText(42), " 42 ");
    EXPECT_EQ(TableRenderer::numberText(99), " 99 ");
}

TEST(TableRenderer, NoTableDrawsNothing) {
    RecordingSurface surface;
    TableRenderer().render(TableModel(), surface);
    EXPECT_TRUE(surface.calls.empty());
}

TEST(TableRenderer, DrawingTwiceDrawsOverWithoutClearing) {
    RecordingSurface surface;
    TableRenderer().render(TableModel(lettered()), surface);
    TableRenderer().render(TableModel(lettered()), surface);
    EXPECT_EQ(surface.calls.size(), 2u * 100 * 8);  // the surface has no clear; nothing else was asked
    EXPECT_EQ(surface.calls[800], "font Arial");
}
