// SPDX-License-Identifier: GPL-3.0-or-later
// The display operations the step sequencer asks a face to carry out, and the colours they use.
#pragma once

#include <cstdint>
#include <string>

#include "symbol_table.h"

namespace zorbelio {

// A colour as red, green and blue components, 0 to 255 each.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour backgroundBlue{.red = 0, .green = 0, .blue = 125};
inline constexpr Colour cyan{.red = 0, .green = 255, .blue = 255};
inline constexpr Colour yellow{.red = 255, .green = 255, .blue = 0};
inline constexpr Colour white{.red = 255, .green = 255, .blue = 255};
}  // namespace colours

// Implemented by each face over its window. The step sequencer calls these only from
// inside its start() and advance(), on the face's event thread; each takes effect at once
// and cannot fail, and none may call back into the sequencer. Texts are UTF-8; a line break
// inside a text is "\r\n".
class DisplayPort {
public:
    virtual ~DisplayPort() = default;

    // Window background colour. Called first in start() and at the start of each turn.
    virtual void setBackground(Colour colour) = 0;
    // Erases the drawn number table, leaving the background. Called at the start of a
    // turn (before the new table is drawn) and at the reveal. Labels and buttons stay.
    virtual void clearSurface() = 0;
    // Shows or hides the result label. Hidden at the start of a turn, shown at the reveal.
    virtual void setResultVisible(bool visible) = 0;
    // Text colour of the result label. Called in start() and twice per turn.
    virtual void setResultColour(Colour colour) = 0;
    // Text of the result label: the empty text at the start of a turn, the secret
    // symbol (one character of the symbol font) at the reveal. The label resizes to fit.
    virtual void setResultText(const std::string& text) = 0;
    // Draws the dealt table on the drawing surface. Called once per turn, after clearSurface().
    virtual void drawTable(const SymbolTable& table) = 0;
    // Text of the message label. Called in start() and on every click.
    virtual void setMessage(const std::string& text) = 0;
    // Caption of the step button. Called at the start of a turn and at the reveal.
    virtual void setStepCaption(const std::string& text) = 0;
};

}  // namespace zorbelio
