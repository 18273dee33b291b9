// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows, decided once for every face: the sequencer's display operations,
// received in order, kept as one value, and each change told to the face that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "design.h"
#include "display_list.h"
#include "display_port.h"
#include "input.h"
#include "language.h"
#include "spoken.h"
#include "table_model.h"
#include "table_renderer.h"

namespace zorbelio {

// The result label.
struct ResultView {
    Symbol symbol;           // as the sequencer set it; empty for none
    std::string pictograph;  // what the symbol face draws for it, UTF-8; empty for none
    std::string spoken;      // what a reader says of it: "simbolo rivelato: scorpione"; empty for none
    Colour colour = design::resultColour;
    bool visible = true;
    bool textSet = false;  // a text has been set: the label is sized to it from then on, not to its box

    // Whether it shows anything at all, on every face: visible, with a symbol. An empty label
    // is no picture, for the eye or for a screen reader.
    bool showing() const { return visible && !pictograph.empty(); }
};

// Every text in the screen's language.
struct ScreenState {
    Colour background = design::formBackground;
    std::string message = design::formMessage;                // as shown: line breaks as "\n"
    std::string spokenMessage = spoken(design::formMessage);  // as read out: pauses for the breaks, the symbol named
    std::string stepCaption = design::stepCaption;
    std::string exitCaption = design::exitCaption;
    std::string title = design::title;          // the window's
    std::string tableName = design::tableName;  // as a screen reader names the table
    ResultView result;
    TableModel table;     // the table drawn; empty while none is
    DisplayList drawing;  // the texts the table renderer printed
    int currentCell = 0;  // the cell the keyboard is on, an index into table's cells: the first at each deal
    // Whether the greeting's choice of language is offered: from the start until the turn's first
    // table is drawn, then never again. The face takes it away at that table's change.
    bool languageChoice = true;
};

// Where the keyboard's focus goes when the table that has it goes (at the reveal): to the step
// button, first in the Tab order.
inline constexpr Control focusWhenTableGoes = Control::stepButton;

// A DisplayPort that keeps the screen's state; a face derives from it, passes itself to the
// StepSequencer as its display, and shows each change in showChange(), which is called once
// for every operation that changed something, at once, before the operation returns.
class Screen : public DisplayPort {
public:
    // A screen that shows and says every text in `language`: the sequencer's, translated as
    // they come, and its own.
    explicit Screen(Language language = Language::italian);
    Language language() const { return language_; }
    // Every text of the screen anew in `language`, as if it had been given in it: the title,
    // the captions, the message (shown and spoken), the table's and the result's names. The
    // face is told of the message, the step caption and, where they show, the result and the
    // table; the title, the exit caption and the direction are the face's to apply after it.
    void setLanguage(Language language);

    // `reveal`: the result has begun to show a symbol, just now (told after its `result`): the
    // face starts the reveal's motion (reveal.h) from this moment. `currentCell`: the keyboard
    // moved to another cell of the same table (a new table is `table`, its first cell current).
    enum class Part : std::uint8_t { background, message, stepCaption, result, reveal, table, currentCell };

    const ScreenState& state() const { return state_; }

    void setBackground(Colour colour) final;
    void clearSurface() final;
    void setResultVisible(bool visible) final;
    void setResultColour(Colour colour) final;
    void setResultText(const std::string& text) final;
    void drawTable(const SymbolTable& table) final;
    void setMessage(const std::string& text) final;
    void setStepCaption(const std::string& text) final;

    // A key pressed in the table, with the modifiers held: the arrows, Home and End alone move
    // the current cell (input.h). True if the key is such a move and a table is drawn, whether
    // or not the cell changed (at an edge it stays); the face is told of a change at once.
    bool tableKey(std::string_view key, Modifiers held);

protected:
    // The face's part: apply the state's `part` to its controls.
    virtual void showChange(Part part) = 0;

private:
    // Tells the face of a change to the result, and of a reveal when it begins to show.
    void resultChanged(bool wasShowing);

    // The screen's own texts, and the message as the state's language has it.
    void translateTexts();
    void translateMessage();

    Language language_;
    ScreenState state_;
    // What the sequencer gave, untranslated: what a change of language translates anew.
    std::string givenMessage_ = design::formMessage;
    std::string givenCaption_ = design::stepCaption;
    SymbolTable dealt_;
    TableRenderer renderer_;
};

// A message as a face shows it: its "\r\n" line breaks as "\n".
std::string shownMessage(std::string_view text);

}  // namespace zorbelio
