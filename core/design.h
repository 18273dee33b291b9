// SPDX-License-Identifier: GPL-3.0-or-later
// The 800 x 600 design: every box, font size, colour and fixed text of the window, and the
// table's grid. Pixels at 96 dpi (15 twips per pixel); font sizes are points * 4/3.
#pragma once

#include "display_port.h"
#include "geometry.h"

namespace zorbelio::design {

inline constexpr Size size{.width = 800, .height = 600};

// The controls.
inline constexpr Rect stepButton{.x = 645, .y = 520, .width = 123, .height = 32};
inline constexpr Rect exitButton{.x = 645, .y = 561, .width = 123, .height = 32};
inline constexpr Rect message{.x = 612, .y = 120, .width = 185, .height = 363};
inline constexpr Rect result{.x = 315, .y = 244, .width = 48, .height = 53};  // until it fits a symbol
inline constexpr Point address{.x = 3, .y = 581};                             // sized to its text

inline constexpr int buttonPixels = 13;   // 9.75 pt, Verdana bold
inline constexpr int messagePixels = 21;  // 15.75 pt, Verdana bold
inline constexpr int resultPixels = 48;   // 36 pt, the symbol face
inline constexpr int addressPixels = 13;  // 9.75 pt, Verdana italic
inline constexpr int drawingPixels = 27;  // the table's 20.25 pt, bold

// The designed faces: the numbers' and the labels', and the symbol face.
inline constexpr const char* arial = "Arial";
inline constexpr const char* verdana = "Verdana";
inline constexpr const char* wingdings = "Wingdings";

// The form's own colours, before the trick sets its background.
inline constexpr Colour formBackground{.red = 0, .green = 0, .blue = 128};
inline constexpr Colour resultColour{.red = 0, .green = 0, .blue = 128};
inline constexpr Colour messageColour = colours::yellow;
inline constexpr Colour addressColour = colours::cyan;
inline constexpr Colour numberColour = colours::white;
inline constexpr Colour symbolColour = colours::yellow;

// The fixed texts (UTF-8); the trick's own messages are the step sequencer's.
inline constexpr const char* title = "ZORBELIO";
inline constexpr const char* stepCaption = "PROVACI";
inline constexpr const char* exitCaption = "ESCI";
inline constexpr const char* formMessage = "Io sono un computer speciale, capace di leggere il tuo pensiero...";
inline constexpr const char* addressText = "www.zorbelio.example";
// What a screen reader says of the result label, before the symbol's name.
inline constexpr const char* resultSpoken = "simbolo rivelato";
inline constexpr const char* tableName = "tabella dei numeri e dei simboli";
inline constexpr int animationInterval = 200;  // milliseconds; tmrAni has no action bound to it

// The table: 6 columns of 100 pixels, rows of 30; each number's symbol 50 pixels to its right.
inline constexpr int columns = 6;
inline constexpr int gridRows = 20;  // the grid's rows; the 100 numbers fill 17 of them
inline constexpr int columnWidth = 100;
inline constexpr int rowHeight = 30;
inline constexpr int symbolOffset = 50;
// What the drawn table may cover: 6 columns, 17 rows, and a margin for the glyphs that
// reach past their cells.
inline constexpr Rect tableArea{.x = 0, .y = 0, .width = 620, .height = 530};

// The keyboard focus, on a button or a table cell: a solid orange-red frame, about 3.5:1
// against the light button face and 3.9:1 against the blue background.
inline constexpr Colour focusColour{.red = 232, .green = 62, .blue = 0};
inline constexpr int focusWidth = 3;         // design pixels
inline constexpr int focusMinimumWidth = 2;  // never thinner on screen

}  // namespace zorbelio::design
