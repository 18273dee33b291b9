// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own fonts: each a subset of a Debian font, cut at build time to what the page
// shows in it, and served under the family the page's styles name for a designed face.
#pragma once

#include <array>
#include <cstdint>

#include "design.h"
#include "fonts.h"

namespace zorbelio::web {

// What a subset holds.
enum class Cut : std::uint8_t {
    numbers,      // the table's number texts
    texts,        // printable ASCII, the Latin-1 letters and every letter of every language's texts
    pictographs,  // the symbol face's pictographs, all but om
    om,           // om alone, which the symbols' family takes from this font only
};

struct PageFont {
    const char* file;    // fonts/FILE.woff2 in the site
    const char* family;  // the page family it serves
    int weight;          // 0: any (the face's one weight)
    bool italic;
    const char* source;  // the Debian family it is cut from, and its style
    const char* sourceStyle;
    const char* name;  // the subset's own family name (the licence reserves the source's)
    Cut cut;
    bool inPage;  // put inside index.html (the first frame's texts) or fetched (the canvas's)
};

inline constexpr std::array<PageFont, 5> pageFonts{{
    {"zorbelio-arial-bold", fontsFor(design::arial).pageFamily, 700, false, fontsFor(design::arial).standIn, "Bold",
     "Zorbelio Arial", Cut::numbers, false},
    {"zorbelio-verdana-bold", fontsFor(design::verdana).pageFamily, 700, false, fontsFor(design::verdana).standIn,
     "Bold", "Zorbelio Verdana", Cut::texts, true},
    {"zorbelio-verdana-oblique", fontsFor(design::verdana).pageFamily, 400, true, fontsFor(design::verdana).standIn,
     "Oblique", "Zorbelio Verdana", Cut::texts, true},
    {"zorbelio-symbols", fontsFor(design::wingdings).pageFamily, 0, false, fontsFor(design::wingdings).standIn,
     "Regular", "Zorbelio Symbols", Cut::pictographs, false},
    {"zorbelio-om", fontsFor(design::wingdings).pageFamily, 0, false, omFamily, "Regular", "Zorbelio Om", Cut::om,
     false},
}};

}  // namespace zorbelio::web
