// SPDX-License-Identifier: GPL-3.0-or-later
// The screen a whole turn makes, as every face shows it: the message as shown and as spoken,
// the result, the table and its display list; which changes a face is told of; the symbol face.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fonts.h"
#include "recording_screen.h"
#include "scripted_random.h"
#include "step_sequencer.h"

using namespace zorbelio;
using zorbelio::fakes::RecordingScreen;
using zorbelio::fakes::ScriptedRandom;
using Part = Screen::Part;

namespace {

// Every value 0.3: every symbol "n" (the black square), and the coin toss skips step 5.
std::unique_ptr<ScriptedRandom> allSquares() {
    return std::make_unique<ScriptedRandom>(std::vector<float>{}, [](std::size_t) { return 0.3f; });
}

}  // namespace

TEST(Screen, StartsWithTheGreetingAndNoTable) {
    RecordingScreen screen;
    StepSequencer sequencer(screen, allSquares());
    sequencer.start();
    const ScreenState& state = screen.state();
    EXPECT_EQ(state.background, colours::backgroundBlue);
    EXPECT_EQ(state.message, texts::greeting);
    EXPECT_EQ(state.spokenMessage, texts::greeting);
    EXPECT_EQ(state.stepCaption, "PROVACI");
    EXPECT_TRUE(state.result.visible);
    EXPECT_FALSE(state.result.showing());  // no symbol: nothing for any face to show
    EXPECT_FALSE(state.result.textSet);
    EXPECT_EQ(state.result.colour, colours::backgroundBlue);
    EXPECT_TRUE(state.table.empty());
    EXPECT_TRUE(state.drawing.empty());
    EXPECT_EQ(screen.changes, (std::vector<Part>{Part::background, Part::result, Part::message}));
}

TEST(Screen, AWholeTurnShowsTheTableThenNamesTheRevealedSymbol) {
    RecordingScreen screen;
    StepSequencer sequencer(screen, allSquares());
    sequencer.start();
    const ScreenState& state = screen.state();

    sequencer.advance();  // step 1: a table
    EXPECT_EQ(state.message, "Pensa un numero di 2 cifre,\nda 10 a 99");
    EXPECT_EQ(state.spokenMessage, "Pensa un numero di 2 cifre, da 10 a 99");
    EXPECT_EQ(state.stepCaption, "FATTO");
    EXPECT_FALSE(state.result.visible);
    EXPECT_TRUE(state.result.spoken.empty());
    ASSERT_EQ(state.table.cells().size(), 100u);
    EXPECT_EQ(state.table.cells()[54].name, "54 quadrato nero");
    // Each cell's number, then its symbol, with the pictograph found as it was printed.
    ASSERT_EQ(state.drawing.items().size(), 200u);
    constexpr std::size_t cell54 = std::size_t{2} * 54;  // its number, then its symbol
    const DrawnText& number = state.drawing.items()[cell54];
    const DrawnText& symbol = state.drawing.items()[cell54 + 1];
    EXPECT_EQ(number.shown, " 54 ");
    EXPECT_FALSE(number.symbol);
    EXPECT_EQ(number.colour, colours::white);
    EXPECT_EQ(number.position, (Point{.x = 0, .y = 270}));
    EXPECT_EQ(symbol.text, "n");
    EXPECT_EQ(symbol.shown, "\u25A0");
    EXPECT_TRUE(symbol.symbol);
    EXPECT_EQ(symbol.colour, colours::yellow);
    EXPECT_EQ(symbol.position, (Point{.x = 50, .y = 270}));

    for (int click = 2; click <= 4; ++click) sequencer.advance();
    EXPECT_EQ(state.spokenMessage,
              "Cerca nella tabella il numero che risulta e concentrati sul SIMBOLO che vedi di fianco");
    EXPECT_FALSE(state.table.empty());

    screen.changes.clear();
    sequencer.advance();  // the coin toss skipped step 5: the reveal
    EXPECT_TRUE(state.table.empty());
    EXPECT_TRUE(state.drawing.empty());
    EXPECT_TRUE(state.result.visible);
    EXPECT_EQ(state.result.symbol, "n");
    EXPECT_EQ(state.result.pictograph, "\u25A0");
    EXPECT_EQ(state.result.spoken, "simbolo rivelato: quadrato nero");
    EXPECT_EQ(state.result.colour, colours::cyan);
    EXPECT_EQ(state.message, "Il simbolo che hai pensato \u00e8 questo.\nIncredibile, vero? Riprova");
    EXPECT_EQ(state.spokenMessage,
              "Il simbolo che hai pensato \u00e8 questo: quadrato nero. Incredibile, vero? Riprova");
    EXPECT_EQ(state.stepCaption, "RIPROVA");
    // The symbol begins to show once it is visible, and its motion then, once. The colour is
    // cyan already: set again, it is no change.
    EXPECT_EQ(screen.changes, (std::vector<Part>{Part::result, Part::table, Part::message, Part::result, Part::reveal,
                                                 Part::stepCaption}));

    // The next turn: the symbol goes before the first message, which is spoken as it stands.
    screen.changes.clear();
    sequencer.advance();
    EXPECT_TRUE(state.result.symbol.empty());
    EXPECT_TRUE(state.result.spoken.empty());
    EXPECT_EQ(state.spokenMessage, "Pensa un numero di 2 cifre, da 10 a 99");
    // The same blue again and an empty surface cleared: nothing to tell.
    EXPECT_EQ(screen.changes,
              (std::vector<Part>{Part::result, Part::result, Part::table, Part::message, Part::stepCaption}));
}

// The greeting's choice of language: offered until the turn's first table, whatever language is
// chosen meanwhile, then never again, in this turn or the next.
TEST(Screen, TheChoiceOfLanguageIsOfferedUntilTheFirstTable) {
    RecordingScreen screen;
    StepSequencer sequencer(screen, allSquares());
    sequencer.start();
    EXPECT_TRUE(screen.state().languageChoice);
    screen.setLanguage(Language::arabic);
    EXPECT_TRUE(screen.state().languageChoice);
    sequencer.advance();  // step 1: the first table
    EXPECT_FALSE(screen.state().languageChoice);
    while (!screen.state().table.empty()) sequencer.advance();  // the reveal takes it
    EXPECT_FALSE(screen.state().languageChoice);
    sequencer.advance();  // the next turn
    EXPECT_FALSE(screen.state().languageChoice);
}

TEST(Screen, ShownMessagesKeepOneLineBreakForEachPair) {
    EXPECT_EQ(shownMessage("a\r\nb\r\n\r\nc"), "a\nb\n\nc");
    EXPECT_EQ(shownMessage("no breaks"), "no breaks");
    EXPECT_EQ(shownMessage("a lone \r and \n stay"), "a lone \r and \n stay");
}

TEST(DisplayList, PrintingMovesToTheStartOfTheNextLine) {
    DisplayList list;
    list.moveTo(250, 60);
    list.printText(" 7 ");
    EXPECT_EQ(list.position(), (Point{.x = 0, .y = 60 + design::drawingLineHeight}));
    list.printText(" 8 ");  // the next text, a line lower at the left edge, in the surface's first font
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1].position, (Point{.x = 0, .y = 60 + design::drawingLineHeight}));
    EXPECT_EQ(list.items()[1].face, design::arial);
    EXPECT_EQ(list.items()[1].colour, colours::white);
    list.setFontName(design::wingdings);
    list.printText("?");  // no symbol character: nothing to draw for it
    EXPECT_TRUE(list.items()[2].symbol);
    EXPECT_EQ(list.items()[2].shown, "");
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.position(), (Point{.x = 0, .y = 60 + 3 * design::drawingLineHeight}));
}

TEST(Fonts, TheSymbolFaceIsMarkedOnceAndStandsForAnyFaceNotDesigned) {
    EXPECT_TRUE(isSymbolFace(design::wingdings));
    EXPECT_FALSE(isSymbolFace(design::arial));
    EXPECT_FALSE(isSymbolFace(design::verdana));
    EXPECT_TRUE(isSymbolFace("Webdings"));
    EXPECT_STREQ(fontsFor("Webdings").standIn, "Symbola");
    // A text printed in the symbol face carries the mark to every painter.
    DisplayList list;
    list.setFontName("Webdings");
    list.printText("n");
    EXPECT_TRUE(list.items()[0].symbol);
    EXPECT_EQ(list.items()[0].shown, "\u25A0");
}

TEST(Screen, TheKeyboardsCurrentCellMovesByTheKeysRulesAndStartsAtEachDeal) {
    RecordingScreen screen;
    StepSequencer sequencer(screen, allSquares());
    sequencer.start();
    const ScreenState& state = screen.state();
    EXPECT_FALSE(screen.tableKey("ArrowDown", {}));  // no table yet
    sequencer.advance();
    screen.changes.clear();
    EXPECT_TRUE(screen.tableKey("ArrowDown", {}));
    EXPECT_TRUE(screen.tableKey("Right", {}));  // Qt's name for it
    EXPECT_EQ(state.currentCell, 7);
    EXPECT_EQ(screen.changes, (std::vector<Part>{Part::currentCell, Part::currentCell}));
    EXPECT_FALSE(screen.tableKey("ArrowDown", {.control = true}));  // the toolkit's own
    EXPECT_FALSE(screen.tableKey("a", {}));
    EXPECT_EQ(state.currentCell, 7);
    screen.changes.clear();
    EXPECT_TRUE(screen.tableKey("ArrowUp", {}));
    EXPECT_TRUE(screen.tableKey("ArrowUp", {}));  // at the top edge: a move that stays
    EXPECT_EQ(state.currentCell, 1);
    EXPECT_EQ(screen.changes, (std::vector<Part>{Part::currentCell}));
    // The reveal takes the table; the next deal starts at its first cell.
    while (!state.table.empty()) sequencer.advance();
    EXPECT_EQ(state.currentCell, 0);
    EXPECT_FALSE(screen.tableKey("ArrowDown", {}));
    screen.tableKey("ArrowDown", {});
    sequencer.advance();
    EXPECT_EQ(state.currentCell, 0);
}

// A change of language at any moment of a turn: every text as a screen made in that language
// from the start would have it, the current cell kept, the face told of what it shows; and
// back again, every text as it was.
TEST(Screen, ALanguageChosenAtAnyMomentTranslatesEveryTextAsIfGivenInIt) {
    for (int clicks = 0; clicks <= 5; ++clicks) {
        SCOPED_TRACE(testing::Message() << "after " << clicks << " clicks");
        RecordingScreen screen;
        RecordingScreen german(Language::german);
        StepSequencer sequencer(screen, allSquares());
        StepSequencer germanSequencer(german, allSquares());
        sequencer.start();
        germanSequencer.start();
        for (int click = 0; click < clicks; ++click) {
            sequencer.advance();
            germanSequencer.advance();
        }
        if (!screen.state().table.empty()) screen.tableKey("ArrowDown", {});
        if (!german.state().table.empty()) german.tableKey("ArrowDown", {});
        const ScreenState italian = screen.state();
        screen.changes.clear();
        screen.setLanguage(Language::german);
        EXPECT_EQ(screen.language(), Language::german);
        const ScreenState& state = screen.state();
        const ScreenState& wanted = german.state();
        EXPECT_EQ(state.message, wanted.message);
        EXPECT_EQ(state.spokenMessage, wanted.spokenMessage);
        EXPECT_EQ(state.stepCaption, wanted.stepCaption);
        EXPECT_EQ(state.exitCaption, wanted.exitCaption);
        EXPECT_EQ(state.title, wanted.title);
        EXPECT_EQ(state.tableName, wanted.tableName);
        EXPECT_EQ(state.result.spoken, wanted.result.spoken);
        EXPECT_EQ(state.currentCell, wanted.currentCell);
        ASSERT_EQ(state.table.cells().size(), wanted.table.cells().size());
        for (std::size_t n = 0; n < state.table.cells().size(); ++n)
            EXPECT_EQ(state.table.cells()[n].name, wanted.table.cells()[n].name);
        std::vector<Part> told{Part::message, Part::stepCaption};
        if (state.result.textSet) told.push_back(Part::result);
        if (!state.table.empty()) told.push_back(Part::table);
        EXPECT_EQ(screen.changes, told);

        screen.setLanguage(Language::italian);
        EXPECT_EQ(state.message, italian.message);
        EXPECT_EQ(state.spokenMessage, italian.spokenMessage);
        EXPECT_EQ(state.stepCaption, italian.stepCaption);
        EXPECT_EQ(state.title, italian.title);
        EXPECT_EQ(state.result.spoken, italian.result.spoken);
        screen.changes.clear();
        screen.setLanguage(Language::italian);  // the language it has: nothing changes
        EXPECT_TRUE(screen.changes.empty());
    }
}
