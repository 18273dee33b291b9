// SPDX-License-Identifier: GPL-3.0-or-later
// The input rules: the table's moves and the pressing keys as both toolkits name the keys, a
// held key pressing once, and one press, one step, on the sequencer too.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "button_presses.h"
#include "input.h"
#include "null_display.h"
#include "scripted_random.h"
#include "step_sequencer.h"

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

namespace {

struct Press {
    Control button;
    double at;  // milliseconds
    bool acts;
};

struct PressCase {
    const char* name;
    std::optional<double> carried;  // the last step's time handed over, if any
    std::vector<Press> presses;
};

constexpr Control step = Control::stepButton;
constexpr Control exitButton = Control::exitButton;

class StepPressRule : public ::testing::TestWithParam<PressCase> {};

}  // namespace

TEST_P(StepPressRule, OnePressOneStep) {
    const PressCase& c = GetParam();
    StepPresses presses(c.carried);
    std::optional<double> lastStep = c.carried;
    for (const Press& press : c.presses) {
        EXPECT_EQ(presses.pressed(press.button, press.at), press.acts)
            << (press.button == step ? "PROVACI" : "ESCI") << " at " << press.at << " ms";
        if (press.acts && press.button == step) lastStep = press.at;
        EXPECT_EQ(presses.lastStep(), lastStep) << "after the press at " << press.at << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, StepPressRule,
    ::testing::Values(
        PressCase{"FirstPressActs", std::nullopt, {{step, 0, true}}},
        PressCase{"SameMoment", std::nullopt, {{step, 1000, true}, {step, 1000, false}}},
        PressCase{"DoubleClick90ms", std::nullopt, {{step, 1000, true}, {step, 1090, false}}},
        PressCase{
            "JustUnderTheInterval", std::nullopt, {{step, 1000, true}, {step, 1349, false}, {step, 1349.9, false}}},
        PressCase{"AtTheInterval", std::nullopt, {{step, 1000, true}, {step, 1350, true}, {step, 1700, true}}},
        PressCase{"LongGap", std::nullopt, {{step, 1000, true}, {step, 61000, true}}},
        // The interval runs from the press that changed the step: a tapping finger does not hold it off.
        PressCase{"IgnoredPressDoesNotRestartTheInterval",
                  std::nullopt,
                  {{step, 0, true}, {step, 200, false}, {step, 340, false}, {step, 400, true}, {step, 700, false}}},
        PressCase{
            "TripleTap", std::nullopt, {{step, 0, true}, {step, 90, false}, {step, 180, false}, {step, 360, true}}},
        // ESCI acts at once, whenever it comes, and leaves the interval as it was.
        PressCase{
            "ExitRightAfterAStep", std::nullopt, {{step, 0, true}, {exitButton, 0, true}, {exitButton, 10, true}}},
        PressCase{"ExitDoesNotRestartTheInterval",
                  std::nullopt,
                  {{step, 0, true}, {exitButton, 200, true}, {step, 300, false}, {step, 350, true}}},
        PressCase{"ExitFirstStartsNoInterval", std::nullopt, {{exitButton, 0, true}, {step, 1, true}}},
        // Handed over from the page's first script.
        PressCase{"CarriedStepHoldsTheNextPress", 1000.0, {{step, 1090, false}, {step, 1350, true}}},
        // A clock that went back after all never holds the button for good.
        PressCase{"ClockThatWentBack", std::nullopt, {{step, 5000, true}, {step, 20, true}, {step, 100, false}}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// The rule on the trick: a step press that acts advances the sequencer one step, one held back
// advances nothing; the exit button ends the face whenever it comes; a pick in the choice of
// language acts as a step press would, and advances nothing.
TEST(ButtonPresses, StepTheSequencerOrEndTheFaceByTheRule) {
    struct Act {
        enum { press, pick } kind;
        Control button;
        double at;
        bool acts;          // the pick acts, or the press ends the face
        std::uint8_t step;  // the sequencer's step after it
    };
    fakes::NullDisplay display;
    StepSequencer sequencer(display, std::make_unique<fakes::ScriptedRandom>());
    sequencer.start();
    ButtonPresses presses(sequencer, 1000.0);  // a step handed over at 1000 ms
    const Act acts[] = {
        {Act::press, step, 1100, false, steps::idle},  // too soon after the handed-over step
        {Act::press, step, 1400, false, steps::thinkOfNumber},
        {Act::press, step, 1500, false, steps::thinkOfNumber},  // a double click: one step
        {Act::press, exitButton, 1510, true, steps::thinkOfNumber},
        {Act::pick, step, 1600, false, steps::thinkOfNumber},  // the double click's second
        {Act::pick, step, 1800, true, steps::thinkOfNumber},
        {Act::press, step, 1900, false, steps::thinkOfNumber},  // too soon after the pick
        {Act::press, step, 2200, false, steps::addDigits},
    };
    for (const Act& act : acts) {
        const bool acted = act.kind == Act::pick ? presses.pick(act.at) : presses.press(act.button, act.at);
        EXPECT_EQ(acted, act.acts) << "at " << act.at << " ms";
        EXPECT_EQ(int{sequencer.step()}, int{act.step}) << "at " << act.at << " ms";
    }
}
