// SPDX-License-Identifier: GPL-3.0-or-later
// The core's colours, fonts and lengths as the page writes them, and the page's elements (its
// own lines are the core's, in page_lines.h): shared by the web face and by the program that
// writes the page at build time.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design.h"
#include "fonts.h"
#include "layout.h"
#include "page_fonts.h"
#include "page_lines.h"

namespace zorbelio::web {

// The page's elements: each control's under its name on every face (the control table's), and
// the page's own. The templates name them by key as @ID:KEY@, which the page's writer fills in.
namespace ids {
inline constexpr const char* page = "frmMain";                 // the page's main, which the module takes over
inline constexpr const char* messageShown = "messageShown";    // the message as shown, in Label1
inline constexpr const char* messageSpoken = "messageSpoken";  // and as read out (the live region)
inline constexpr const char* grid = "table";                   // the accessible grid over the canvas
inline constexpr const char* cellPrefix = "cell";              // the grid's cells: "cell0" to "cell99"
inline constexpr const char* safeArea = "safeArea";            // the probe of the safe area's insets
inline constexpr const char* ended = "ended";                  // the line that says ESCI has ended the trick
inline constexpr const char* playAgain = "playAgain";          // under it, the button that loads the page anew
inline constexpr const char* noScript = "noScript";            // the line without JavaScript
inline constexpr const char* languages = "languages";          // the choice of language, on the greeting
}  // namespace ids

struct ElementId {
    const char* key;
    const char* id;
};
inline constexpr std::array<ElementId, 16> elementIds{{
    {"stepButton", design::control(Control::stepButton).name},
    {"exitButton", design::control(Control::exitButton).name},
    {"message", design::control(Control::message).name},
    {"result", design::control(Control::result).name},
    {"address", design::control(Control::address).name},
    {"canvas", design::control(Control::table).name},
    {"page", ids::page},
    {"messageShown", ids::messageShown},
    {"messageSpoken", ids::messageSpoken},
    {"grid", ids::grid},
    {"cellPrefix", ids::cellPrefix},
    {"safeArea", ids::safeArea},
    {"ended", ids::ended},
    {"playAgain", ids::playAgain},
    {"noScript", ids::noScript},
    {"languages", ids::languages},
}};

// The id of a template's key; null for none.
constexpr const char* elementId(std::string_view key) {
    for (const ElementId& element : elementIds) {
        if (key == element.key) return element.id;
    }
    return nullptr;
}

// A browser's window taller than wide is held upright, whatever its size (a tablet): it gets
// the upright arrangement, in the module and in the first frame's stylesheet alike.
inline constexpr Layout::Upright uprightRule = Layout::Upright::whenTaller;

// A CSS colour: "rgb(0, 0, 125)".
inline std::string cssColour(Colour c) {
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

// "#00007d", for the manifest and the icons.
inline std::string hexColour(Colour c) {
    static constexpr const char* digits = "0123456789abcdef";
    std::string hex = "#";
    for (const int component : {c.red, c.green, c.blue}) {
        hex += digits[component >> 4];
        hex += digits[component & 0xF];
    }
    return hex;
}

inline std::string px(int pixels) { return std::to_string(pixels) + "px"; }

// The page's own font for a designed face, as CSS names it; the text faces go on to the letters
// beyond it (those of the language's fonts and of the names' that have come, page_fonts.h), and
// fall back to the browser's sans-serif while theirs loads; the symbol face to nothing.
inline std::string cssFamily(const char* face, bool fallback) {
    const FaceFonts& fonts = fontsFor(face);
    std::string family = "\"" + std::string(fonts.pageFamily) + "\"";
    if (!fallback || fonts.symbols) return family;
    for (const LettersFont& letters : lettersFonts) family += ", \"" + std::string(letters.family) + "\"";
    return family + ", sans-serif";
}

// A CSS font shorthand for a designed face at a size (a length): "italic bold 13px ...".
inline std::string cssFont(const char* face, const std::string& size, bool bold, bool italic, bool fallback) {
    return std::string(italic ? "italic " : "") + (bold ? "bold " : "") + size + " " + cssFamily(face, fallback);
}
inline std::string cssFont(const char* face, int pixels, bool bold, bool italic) {
    return cssFont(face, px(pixels), bold, italic, false);
}

}  // namespace zorbelio::web
