// SPDX-License-Identifier: GPL-3.0-or-later
// A retained drawing surface, as the table renderer draws on it.
#pragma once

#include <string>

#include "display_port.h"

namespace zorbelio {

// Implemented by each face over its window's drawing area. Called only from
// TableRenderer::render(), on the face's event thread, while the display port's
// drawTable() runs. Coordinates are design pixels from the top-left of the 800 x 600
// design (the face maps them to its window through the Viewport); texts are UTF-8. Every
// call takes effect at once and cannot fail.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Replaces the face of the current font ("Arial" or the symbol face "Wingdings"),
    // keeping its size and weight (20.25 points, bold).
    virtual void setFontName(const std::string& name) = 0;
    // Colour of the text drawn from now on.
    virtual void setTextColour(Colour colour) = 0;
    // Sets the current position, in design pixels.
    virtual void moveTo(int x, int y) = 0;
    // Draws the text with the top-left of its first character cell at the current
    // position, with no background box, then moves to the start of the next line.
    // What is drawn stays until the surface is cleared.
    virtual void printText(const std::string& text) = 0;
};

}  // namespace zorbelio
