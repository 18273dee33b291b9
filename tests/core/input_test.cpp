// SPDX-License-Identifier: GPL-3.0-or-later
// The keys' rules as both toolkits name the keys: the table's moves, the pressing keys, and
// a held key pressing once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input.h"

using namespace zorbelio;
using Move = TableModel::Move;

namespace {

struct KeyCase {
    const char* key;
    std::optional<Move> move;
    bool presses;
};

class KeyRules : public ::testing::TestWithParam<KeyCase> {};

}  // namespace

TEST_P(KeyRules, MoveOrPressAsNamed) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(tableMove(c.key, {}), c.move) << c.key;
    EXPECT_EQ(pressesButton(c.key), c.presses) << c.key;
    // With any modifier held, no key moves the current cell.
    for (const Modifiers held : {Modifiers{.control = true}, Modifiers{.alt = true}, Modifiers{.meta = true},
                                 Modifiers{.shift = true}, Modifiers{true, true, true, true}}) {
        EXPECT_EQ(tableMove(c.key, held), std::nullopt) << c.key;
    }
}

const KeyCase keyCases[] = {
    {"ArrowLeft", Move::left, false}, {"Left", Move::left, false},   {"ArrowRight", Move::right, false},
    {"Right", Move::right, false},    {"ArrowUp", Move::up, false},  {"Up", Move::up, false},
    {"ArrowDown", Move::down, false}, {"Down", Move::down, false},   {"Home", Move::home, false},
    {"End", Move::end, false},        {"Enter", std::nullopt, true}, {"Return", std::nullopt, true},
    {" ", std::nullopt, true},        {"Space", std::nullopt, true}, {"Select", std::nullopt, true},
    {"Tab", std::nullopt, false},     {"a", std::nullopt, false},    {"arrowleft", std::nullopt, false},
    {"", std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyRules, ::testing::ValuesIn(keyCases));

TEST(HeldKey, PressesOnceHoweverTheRepeatsCome) {
    HeldKey held;
    EXPECT_TRUE(held.pressed("Enter", false));
    EXPECT_FALSE(held.pressed("Enter", true));   // marked as a repeat
    EXPECT_FALSE(held.pressed("Enter", false));  // a repeat sent as a plain press of a key still down
    EXPECT_TRUE(held.pressed("Tab", false));     // other keys go on as they are
    held.released("Enter", true);                // a repeat's release: still down
    EXPECT_FALSE(held.pressed("Enter", false));
    held.released("Enter", false);
    EXPECT_TRUE(held.pressed("Enter", false));
    EXPECT_TRUE(held.pressed(" ", false));  // a second pressing key
    held.reset();                           // the focus went: its release goes elsewhere
    EXPECT_TRUE(held.pressed(" ", false));
}
