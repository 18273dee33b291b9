// SPDX-License-Identifier: GPL-3.0-or-later
// The printed texts, with each symbol's pictograph found once, as it is printed.
#include "display_list.h"

#include "design.h"
#include "fonts.h"
#include "pictographs.h"

namespace zorbelio {

void DisplayList::setFontName(const std::string& name) { face_ = name; }

void DisplayList::printText(const std::string& text) {
    const bool symbol = isSymbolFace(face_);
    items_.push_back({.text = text,
                      .shown = symbol ? pictographText(text) : text,
                      .face = face_,
                      .symbol = symbol,
                      .bold = design::control(Control::table).bold,
                      .colour = colour_,
                      .position = position_});
    position_ = {.x = 0, .y = position_.y + design::drawingLineHeight};
}

}  // namespace zorbelio
