// SPDX-License-Identifier: GPL-3.0-or-later
// The core's colours, fonts and lengths as the page writes them, and the page's own texts:
// shared by the web face and by the program that writes the page at build time.
#pragma once

#include <string>

#include "design.h"
#include "fonts.h"
#include "layout.h"

namespace zorbelio::web {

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

// The page's own font for a designed face, as CSS names it; the text faces fall back to the
// browser's sans-serif while theirs loads, the symbol face to nothing.
inline std::string cssFamily(const char* face, bool fallback) {
    const FaceFonts& fonts = fontsFor(face);
    return "\"" + std::string(fonts.pageFamily) + "\"" + (fallback && !fonts.symbols ? ", sans-serif" : "");
}

// A CSS font shorthand for a designed face at a size (a length): "italic bold 13px ...".
inline std::string cssFont(const char* face, const std::string& size, bool bold, bool italic, bool fallback) {
    return std::string(italic ? "italic " : "") + (bold ? "bold " : "") + size + " " + cssFamily(face, fallback);
}
inline std::string cssFont(const char* face, int pixels, bool bold, bool italic) {
    return cssFont(face, px(pixels), bold, italic, false);
}

// What a browser with JavaScript turned off shows, over the greeting.
inline constexpr const char* noScriptText =
    "ZORBELIO ha bisogno di JavaScript: attivalo nelle impostazioni del browser e ricarica la pagina.";

// ESCI's last words.
inline constexpr const char* endedText = "ZORBELIO ha finito. Ricarica la pagina per giocare ancora.";

// A file of the page's could not come, in one line: the connection is gone (the page tries
// again when it is back), the host does not answer in time or breaks the connection, or the
// host did not give the file (an error, another page, a copy cut short). The page tries again
// by itself after a pause, and at the next press.
inline constexpr const char* loadOfflineText = "Manca la connessione: riprovo appena torna.";
inline constexpr const char* loadSlowText = "Il sito non risponde: riprovo tra poco.";
inline constexpr const char* loadUnservedText = "Il sito non ha dato un file di ZORBELIO: premi PROVACI per riprovare.";
// Or this browser cannot run it: too old for its code.
inline constexpr const char* loadOldText = "Questo browser è troppo vecchio per ZORBELIO: aggiornalo o usane un altro.";

}  // namespace zorbelio::web
