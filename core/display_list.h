// SPDX-License-Identifier: GPL-3.0-or-later
// The retained drawing surface itself: every text the table renderer printed, kept in design
// pixels for a face to paint at any scale.
#pragma once

#include <string>
#include <vector>

#include "design.h"
#include "drawing_surface.h"
#include "geometry.h"

namespace zorbelio {

// One printText() call.
struct DrawnText {
    std::string text;     // as printed: a number text, or a symbol character
    std::string shown;    // what is drawn: the text, or for the symbol face its pictograph
    std::string face;     // the designed face it was printed in
    bool symbol = false;  // printed in the symbol face
    bool bold = false;    // in the face's bold weight, as the table's design has it
    Colour colour;
    Point position;  // top-left of the first character cell, design pixels
};

// Filled by TableRenderer::render() through the DrawingSurface calls and emptied by clear(),
// on the face's event thread; a face reads items() when it paints.
class DisplayList final : public DrawingSurface {
public:
    const std::vector<DrawnText>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    // The current position, where the next text would be printed.
    Point position() const { return position_; }
    // Erases everything printed; the font, colour and position stay.
    void clear() { items_.clear(); }

    void setFontName(const std::string& name) override;
    void setTextColour(Colour colour) override { colour_ = colour; }
    void moveTo(int x, int y) override { position_ = {.x = x, .y = y}; }
    // Keeps the text, then moves to the start of the next line, one drawing line lower.
    void printText(const std::string& text) override;

private:
    std::vector<DrawnText> items_;
    std::string face_ = design::arial;  // the surface's font and colour at start
    Colour colour_ = design::numberColour;
    Point position_;
};

}  // namespace zorbelio
