// SPDX-License-Identifier: GPL-3.0-or-later
// Whole turns of the trick against a recording display and a scripted random source.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "null_display.h"
#include "recording_display.h"
#include "scripted_random.h"
#include "step_sequencer.h"

using namespace zorbelio;
using zorbelio::fakes::NullDisplay;
using zorbelio::fakes::RecordingDisplay;
using zorbelio::fakes::ScriptedRandom;

namespace {

// Joins message pieces the way the window expects them: CR LF between, none at the ends.
std::string lines(const std::vector<std::string>& pieces) {
    // Still empty at the first piece, which therefore gets no break: "a" and "b" give a, CR LF, b,
    // and an empty list gives an empty string. An empty first piece would lose the break after it.
    std::string joined;
    for (const auto& piece : pieces) joined += (joined.empty() ? "" : "\r\n") + piece;
    return joined;
}

// The expected words are spelled out here and not taken from the engine's texts, so a changed word
// there fails a test.
const std::string greeting = "Io sono un computer speciale, perché sono capace di leggere il tuo pensiero...";
const std::string step1 = lines({"Pensa un numero di 2 cifre,", "da 10 a 99"});
const std::string step2 = lines({"Fai la somma delle due cifre del tuo numero.", "Esempio:", "se hai pensato 64,",
                                 "la somma delle due cifre è", "6 + 4 = 10"});
const std::string step3 = lines({"Togli dal tuo numero la somma delle due cifre.", "Esempio:", "64 - 10 = 54"});
const std::string step4 =
    lines({"Cerca nella tabella il numero che risulta e concentrati sul", "SIMBOLO", "che vedi di fianco"});
const std::string step5 = lines({"Concentrati più forte sul simbolo,", "non ricevo bene il tuo pensiero"});
const std::string step6 = lines({"Il simbolo che hai pensato è questo.", "Incredibile, vero? Riprova"});

// A deal's 89 values: the secret from value 0.3 ("n"), the others from 0.9 ("f").
std::vector<float> dealValues() {
    // A value u gives the code 40u + 66, rounded, and its letter in lower case: 0.3 gives 78, N,
    // and 0.9 gives 102, F. Of the 100 indexes, 12 are multiples of 9 and share the secret's one
    // draw; the other 88 draw one each, which makes 89.
    std::vector<float> values(89, 0.9f);
    values[0] = 0.3f;
    return values;
}

// Gives each test a fresh sequencer on a recording display. The random source starts with no
// values, so a test pushes them before the click that draws them.
class StepSequencerTest : public ::testing::Test {
protected:
    StepSequencerTest() {
        auto scripted = std::make_unique<ScriptedRandom>();
        // Taken before the move, after which the sequencer owns the source; the pointer is good
        // for as long as the sequencer lives.
        random = scripted.get();
        sequencer = std::make_unique<StepSequencer>(display, std::move(scripted));
    }

    // Runs one click and returns the calls it made.
    std::vector<std::string> click() {
        // Only the list of calls is cleared: the last message, caption and result text stay
        // readable across clicks.
        display.calls.clear();
        sequencer->advance();
        return display.calls;
    }

    // Declared before the sequencer that draws on it, so it is destroyed after it.
    RecordingDisplay display;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<StepSequencer> sequencer;
};

}  // namespace

TEST_F(StepSequencerTest, StartSetsColoursAndGreetingAndDrawsNothing) {
    sequencer->start();
    // Comparing the whole list catches an extra or misplaced call as well as a lost one.
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"setBackground 0,0,125", "setResultColour 0,0,125", "setMessage"}));
    EXPECT_EQ(display.message, greeting);
    EXPECT_EQ(sequencer->step(), 0);
    // The deal waits for the first click.
    EXPECT_EQ(random->draws, 0u);
}

TEST_F(StepSequencerTest, FirstClickClearsHidesDealsAndDrawsInOrder) {
    sequencer->start();
    random->push(dealValues());
    // The result text is set to an empty string, hence the trailing space. setMessage is recorded
    // without its text, which is checked separately below.
    EXPECT_EQ(click(), (std::vector<std::string>{"setBackground 0,0,125", "clearSurface", "setResultVisible false",
                                                 "setResultColour 0,255,255", "setResultText ", "drawTable",
                                                 "setMessage", "setStepCaption FATTO"}));
    EXPECT_EQ(display.message, step1);
    EXPECT_EQ(random->reseeds, 1);
    EXPECT_EQ(random->draws, 89u);
    EXPECT_EQ(display.drawnSecret, "n");
    for (int i = 0; i < tableSize; ++i) {
        EXPECT_EQ(display.drawnEntries[i], i % 9 == 0 ? "n" : "f") << "index " << i;
    }
}

struct TurnCase {
    const char* name;
    // The whole part of 2u + 1 decides: 0.25 gives 1.5, so 1, and skips step 5; 0.5 gives 2 and
    // 0.75 gives 2.5, so both show it.
    float toss;                         // the value drawn at step 4
    std::vector<std::string> messages;  // message after each click from step 2 on
};

// GoogleTest finds this by its name and prints the case's name in place of its bytes.
void PrintTo(const TurnCase& turn, std::ostream* out) { *out << turn.name; }

class StepSequencerTurn : public StepSequencerTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(StepSequencerTurn, PlaysToTheRevealAndStartsAgain) {
    const TurnCase& turn = GetParam();
    sequencer->start();
    random->push(dealValues());
    // Queued behind the deal's 89 values, so it is the 90th draw.
    random->push({turn.toss});
    click();

    for (std::size_t i = 0; i < turn.messages.size(); ++i) {
        const bool last = i + 1 == turn.messages.size();
        const auto calls = click();
        // The first click dealt the table, so messages[0] belongs to click 2.
        SCOPED_TRACE("click " + std::to_string(i + 2));
        EXPECT_EQ(display.message, turn.messages[i]);
        if (!last) {
            EXPECT_EQ(calls, std::vector<std::string>{"setMessage"});
            EXPECT_EQ(display.caption, "FATTO");
            continue;
        }
        // The text is in place before the result is made visible, so the previous, empty one never
        // shows.
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"setResultText n", "clearSurface", "setMessage", "setResultVisible true",
                                            "setStepCaption RIPROVA", "setResultColour 0,255,255"}));
    }
    EXPECT_EQ(display.resultText, "n");
    EXPECT_EQ(sequencer->step(), 0);
    // The toss reseeded once more and drew exactly one value after the deal.
    EXPECT_EQ(random->reseedAtDraw, (std::vector<std::size_t>{0, 89}));
    EXPECT_EQ(random->draws, 90u);

    // The next click is a new turn: a fresh deal and "FATTO" again.
    std::vector<float> next(89, 0.0f);  // all "b"
    // 0.0 gives code 66, b, so a table or secret left over from the first turn, with its n, would
    // show.
    random->push(next);
    const auto calls = click();
    EXPECT_EQ(calls.front(), "setBackground 0,0,125");
    EXPECT_EQ(calls.back(), "setStepCaption FATTO");
    EXPECT_EQ(display.message, step1);
    EXPECT_EQ(display.drawnSecret, "b");
    EXPECT_EQ(sequencer->step(), 1);
    EXPECT_EQ(random->reseeds, 3);
    // 90 draws in the first turn and 89 in the new deal.
    EXPECT_EQ(random->draws, 179u);
}

INSTANTIATE_TEST_SUITE_P(
    CoinToss, StepSequencerTurn,
    ::testing::Values(TurnCase{"quarterSkipsConcentrateHarder", 0.25f, {step2, step3, step4, step6}},
                      TurnCase{"threeQuartersShowsConcentrateHarder", 0.75f, {step2, step3, step4, step5, step6}},
                      TurnCase{"zeroSkips", 0.0f, {step2, step3, step4, step6}},
                      TurnCase{"halfShows", 0.5f, {step2, step3, step4, step5, step6}},
                      // 2u + 1 rounds up to exactly 3 here: not 1, so step 5 still shows.
                      TurnCase{
                          "largestBelowOneShows", std::nextafter(1.0f, 0.0f), {step2, step3, step4, step5, step6}}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine's own texts, whose words the turns above check: each breaks into lines at
// CR LF and nowhere else, with no lone CR or LF, no empty line and no break at either end.
TEST(StepSequencerTexts, MessagesBreakIntoLinesAtCrLfOnly) {
    for (const std::string text : {texts::greeting, texts::thinkOfNumber, texts::addDigits, texts::subtractSum,
                                   texts::lookUpSymbol, texts::concentrateHarder, texts::reveal}) {
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = text.find("\r\n", from);
            // After a break at the very end, from equals the text's size; substr() then returns an
            // empty string and does not throw, so the next check reports it.
            const std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
            EXPECT_FALSE(line.empty()) << "an empty line in: " << text;
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone break in: " << text;
            if (at == std::string::npos) break;
            from = at + 2;
        }
    }
}

TEST(StepSequencerSoak, AMillionClicksWithTheClockSourceKeepEveryPromise) {
    // The codes 66 to 106 in lower case: 91 to 96 are the six signs, and the letters on both sides
    // of them cover a to z, 32 symbols in all.
    const std::string alphabet = "[\\]^_`abcdefghijklmnopqrstuvwxyz";
    NullDisplay display;
    StepSequencer sequencer(display);  // the real clock-seeded source
    sequencer.start();
    // Indexed by the number of clicks in a turn; the check for 5 or 6 before the increment keeps
    // the index in range.
    long turnsOfLength[7] = {};
    int clicksThisTurn = 0;
    for (long click = 1; click <= 1'000'000; ++click) {
        // Read before advance(), because the click that deals moves the step from 0 to 1.
        const bool newTurn = sequencer.step() == 0;
        sequencer.advance();
        ++clicksThisTurn;
        ASSERT_LE(sequencer.step(), 6) << "click " << click;
        if (newTurn) {
            ASSERT_EQ(sequencer.step(), 1) << "click " << click;
            const SymbolTable& table = sequencer.table();
            ASSERT_EQ(table.secretSymbol.size(), 1u);
            for (int i = 0; i < tableSize; ++i) {
                const Symbol& symbol = table.entries[i];
                // The size is tested first, so symbol[0] is not read from an empty symbol.
                ASSERT_TRUE(symbol.size() == 1 && alphabet.find(symbol[0]) != std::string::npos)
                    << "click " << click << ", entry " << i << ": '" << symbol << "'";
                if (i % 9 == 0) {
                    ASSERT_EQ(symbol, table.secretSymbol) << "click " << click << ", entry " << i;
                }
            }
        }
        if (sequencer.step() == 0) {
            ASSERT_TRUE(clicksThisTurn == 5 || clicksThisTurn == 6) << "a turn of " << clicksThisTurn << " clicks";
            ++turnsOfLength[clicksThisTurn];
            clicksThisTurn = 0;
        }
    }
    // A million clicks make over 160,000 turns at about even odds, so chance alone will not leave
    // either count at zero.
    EXPECT_GT(turnsOfLength[5], 0) << "no turn skipped the extra stage";
    EXPECT_GT(turnsOfLength[6], 0) << "no turn showed the extra stage";
    // A turn cut off by the last click has had no reveal and is not counted in turnsOfLength
    // either, so the two sides still agree.
    EXPECT_EQ(display.reveals, turnsOfLength[5] + turnsOfLength[6]);
    std::cout << "turns: " << turnsOfLength[5] << " of 5 clicks, " << turnsOfLength[6] << " of 6 clicks\n";
}
