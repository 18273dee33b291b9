// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's state, changed by the display operations.
#include "screen.h"

#include "pictographs.h"
#include "spoken.h"
#include "step_sequencer.h"

#include <utility>

namespace zorbelio {

std::string shownMessage(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            shown += '\n';
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

Screen::Screen(Language language) : language_(language) {
    translateTexts();
    translateMessage();
}

void Screen::translateTexts() {
    state_.stepCaption = translated(givenCaption_, language_);
    state_.exitCaption = translated(design::exitCaption, language_);
    state_.title = translated(design::title, language_);
    state_.tableName = translated(design::tableName, language_);
}

void Screen::translateMessage() {
    const std::string said = translated(givenMessage_, language_);
    state_.message = shownMessage(said);
    // The reveal's message is said with the symbol's name, once the symbol is set (it is set
    // just before that message).
    const Symbol& symbol = state_.result.symbol;
    state_.spokenMessage = givenMessage_ == texts::reveal && !symbol.empty()
                               ? spokenReveal(language_, translated(symbolName(symbol), language_))
                               : spoken(said);
}

void Screen::setLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    translateTexts();
    translateMessage();
    state_.result.spoken = spokenResult(state_.result.symbol, language_);
    showChange(Part::message);
    showChange(Part::stepCaption);
    if (state_.result.textSet) showChange(Part::result);
    if (!state_.table.empty()) {
        const int current = state_.currentCell;
        state_.table = TableModel(dealt_, language_);
        state_.currentCell = current;
        showChange(Part::table);
    }
}

void Screen::setBackground(Colour colour) {
    if (colour == state_.background) return;  // every turn sets the same blue again
    state_.background = colour;
    showChange(Part::background);
}

void Screen::clearSurface() {
    if (state_.drawing.empty() && state_.table.empty()) return;
    state_.drawing.clear();
    state_.table = TableModel();
    state_.currentCell = 0;
    showChange(Part::table);
}

void Screen::resultChanged(bool wasShowing) {
    showChange(Part::result);
    if (!wasShowing && state_.result.showing()) showChange(Part::reveal);
}

void Screen::setResultVisible(bool visible) {
    if (visible == state_.result.visible) return;
    const bool wasShowing = state_.result.showing();
    state_.result.visible = visible;
    resultChanged(wasShowing);
}

void Screen::setResultColour(Colour colour) {
    if (colour == state_.result.colour) return;
    state_.result.colour = colour;
    showChange(Part::result);
}

void Screen::setResultText(const std::string& text) {
    ResultView& result = state_.result;
    const bool wasShowing = result.showing();
    result.symbol = text;
    result.pictograph = pictographText(text);
    result.spoken = spokenResult(text, language_);
    result.textSet = true;
    resultChanged(wasShowing);
}

void Screen::drawTable(const SymbolTable& table) {
    dealt_ = table;
    state_.table = TableModel(table, language_);
    renderer_.render(state_.table, state_.drawing);
    state_.currentCell = 0;
    state_.languageChoice = false;  // the turn has begun
    showChange(Part::table);
}

bool Screen::tableKey(std::string_view key, Modifiers held) {
    const auto move = tableMove(key, held);
    if (!move || state_.table.empty()) return false;
    const int moved = state_.table.moved(state_.currentCell, *move);
    if (moved != state_.currentCell) {
        state_.currentCell = moved;
        showChange(Part::currentCell);
    }
    return true;
}

void Screen::setMessage(const std::string& text) {
    givenMessage_ = text;
    translateMessage();
    showChange(Part::message);
}

void Screen::setStepCaption(const std::string& text) {
    givenCaption_ = text;
    std::string caption = translated(text, language_);
    if (caption == state_.stepCaption) return;
    state_.stepCaption = std::move(caption);
    showChange(Part::stepCaption);
}

}  // namespace zorbelio
