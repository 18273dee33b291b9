// SPDX-License-Identifier: GPL-3.0-or-later
// The 800 x 600 design: every box, font size, colour and fixed text of the window, and the
// table's grid. Pixels at 96 dpi (15 twips per pixel); font sizes are points * 4/3.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "display_port.h"
#include "geometry.h"

namespace zorbelio::design {

inline constexpr Size size{.width = 800, .height = 600};

// The controls.
inline constexpr Rect stepButton{.x = 645, .y = 520, .width = 123, .height = 32};
inline constexpr Rect exitButton{.x = 645, .y = 561, .width = 123, .height = 32};
inline constexpr Rect message{.x = 612, .y = 120, .width = 185, .height = 363};
inline constexpr Rect result{.x = 315, .y = 244, .width = 48, .height = 53};  // until it fits a symbol
inline constexpr Rect address{.x = 3, .y = 581, .width = 118, .height = 16};  // until it fits its text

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
// What the program is, in a line: for the page's description and the installed app's.
inline constexpr const char* description = "Un computer speciale che legge il tuo pensiero con un gioco di numeri.";
// Where a face that stays open after ESCI (the page) says that the trick has ended, in the
// message's font and colour: this far in from the window's top, left and right edges (and from
// a phone's notch). As far under that line, and as far in from the left, the face's one control
// then, which starts the trick anew: a button in the line's type, at least a finger's target
// each way.
inline constexpr int endedMargin = 16;
inline constexpr int fingerTarget = 48;
// What a screen reader says of the result label, before the symbol's name.
inline constexpr const char* resultSpoken = "simbolo rivelato";
// What a screen reader says at the reveal, in place of its message: the message with the symbol's
// name, which only the picture shows, in the place %1 gives it.
inline constexpr const char* revealSpoken = "Il simbolo che hai pensato \u00e8 questo: %1. Incredibile, vero? Riprova";
inline constexpr const char* tableName = "tabella dei numeri e dei simboli";
inline constexpr int animationInterval = 200;  // milliseconds; tmrAni has no action bound to it

// Every control of the window, in the order of the table below, which gives each its name on
// every face, its designed box, its font and its text colour.
enum class Control : std::uint8_t { stepButton, exitButton, message, result, address, table };

struct ControlDesign {
    Control control;
    const char* name;  // the control's name on every face (objectName, the page's element id)
    Rect box;          // design pixels; a control sized to its text keeps only its top-left corner
    const char* face;  // the designed face
    int pixels;        // font size in design pixels
    bool bold;
    bool italic;
    Colour colour;  // of its text
    bool sizedToText;
};

// The buttons' text, as the toolkit draws it by default; and where a face draws the buttons
// itself (the page), the classic light face, its border, and both while pressed.
inline constexpr Colour buttonTextColour{.red = 0, .green = 0, .blue = 0};
inline constexpr Colour buttonFace{.red = 225, .green = 225, .blue = 225};
inline constexpr Colour buttonBorder{.red = 173, .green = 173, .blue = 173};
inline constexpr Colour buttonPressedFace{.red = 204, .green = 228, .blue = 247};
inline constexpr Colour buttonPressedBorder{.red = 0, .green = 84, .blue = 153};

// The table: 6 columns of 100 pixels, rows of 30; each number's symbol 50 pixels to its right.
inline constexpr int columns = 6;
inline constexpr int columnWidth = 100;
inline constexpr int rowHeight = 30;
inline constexpr int symbolOffset = 50;
// What the drawn table may cover: 6 columns, 17 rows, and a margin for the glyphs that
// reach past their cells.
inline constexpr Rect tableArea{.x = 0, .y = 0, .width = 620, .height = 530};
// How far printText() moves down to the next line: the line of the 27-pixel drawing face
// (its ascent and descent, 1.117 em, rounded up).
inline constexpr int drawingLineHeight = 31;

// The box of number n's cell (its number and its symbol): column n mod 6, row n div 6.
constexpr Rect cellBox(int n) {
    return {
        .x = columnWidth * (n % columns), .y = rowHeight * (n / columns), .width = columnWidth, .height = rowHeight};
}

inline constexpr std::array<ControlDesign, 6> controls{{
    {Control::stepButton, "Command2", stepButton, verdana, buttonPixels, true, false, buttonTextColour, false},
    {Control::exitButton, "Command1", exitButton, verdana, buttonPixels, true, false, buttonTextColour, false},
    {Control::message, "Label1", message, verdana, messagePixels, true, false, messageColour, false},
    {Control::result, "lblResult", result, wingdings, resultPixels, false, false, resultColour, true},
    {Control::address, "Label2", address, verdana, addressPixels, false, true, addressColour, true},
    {Control::table, "tableCanvas", tableArea, arial, drawingPixels, true, false, numberColour, false},
}};

// Every Control has its row: the index is never out of range.
constexpr const ControlDesign& control(Control which) { return controls[static_cast<std::size_t>(which)]; }

// The keyboard focus, on a button or a table cell: a solid orange-red frame, about 3.5:1
// against the light button face and 3.9:1 against the blue background.
inline constexpr Colour focusColour{.red = 232, .green = 62, .blue = 0};
inline constexpr int focusWidth = 3;         // design pixels
inline constexpr int focusMinimumWidth = 2;  // never thinner on screen
// The frame's width on screen for a scaled design width.
constexpr int focusFrameWidth(int scaledPixels) {
    return scaledPixels < focusMinimumWidth ? focusMinimumWidth : scaledPixels;
}

}  // namespace zorbelio::design

namespace zorbelio {
using design::Control;  // every face names its controls so
}  // namespace zorbelio
