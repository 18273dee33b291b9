// SPDX-License-Identifier: GPL-3.0-or-later
// The 32 symbol characters: each has its own pictograph and its own Italian name; nothing else has either.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pictographs.h"

using namespace zorbelio;

namespace {

// The symbol characters, in the symbol face's order.
const std::string everySymbol = "[\\]^_`abcdefghijklmnopqrstuvwxyz";

}  // namespace

TEST(Pictographs, EverySymbolHasItsOwnPictographAndName) {
    std::set<char32_t> codes;
    std::set<std::string> names;
    EXPECT_EQ(symbolCharacters, everySymbol);
    for (const char character : everySymbol) {
        const std::string symbol(1, character);
        EXPECT_NE(pictograph(character), 0u) << symbol;
        const std::string name = symbolName(symbol);
        ASSERT_FALSE(name.empty()) << symbol;
        EXPECT_TRUE(name.front() != ' ' && name.back() != ' ') << "'" << name << "'";
        codes.insert(pictograph(character));
        names.insert(symbolName(symbol));
    }
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(symbolName("e"), "scorpione");
    EXPECT_EQ(symbolName("n"), "quadrato nero");
    EXPECT_EQ(pictograph('e'), U'\u264F');
    EXPECT_EQ(pictograph('\\'), U'\u0950');  // om, from the Devanagari font
}

TEST(Pictographs, TextIsThePictographInUtf8) {
    EXPECT_EQ(pictographText("e"), "\u264F");
    EXPECT_EQ(pictographText("\\"), "\u0950");
    EXPECT_EQ(pictographText("j"), "\U0001F670");  // outside the basic plane: four bytes
    EXPECT_EQ(pictographText("A"), "");
    EXPECT_EQ(pictographText("ab"), "");
}

TEST(Pictographs, NothingElseHasOne) {
    for (const std::string other : {"A", "Z", "Ab", "", "{", "@", "ab", "0"}) {
        EXPECT_TRUE(symbolName(other).empty()) << "'" << other << "'";
        EXPECT_TRUE(pictographText(other).empty()) << "'" << other << "'";
        if (other.size() == 1) {
            EXPECT_EQ(pictograph(other[0]), 0u) << other;
        }
    }
}
