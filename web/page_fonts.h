// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own fonts: each a subset of a Debian font, cut at build time to what the page
// shows in it, and served under the family the page's styles name for a designed face; and the
// letters beyond them, the languages' own, each cut from the family that draws its script on
// the desktop.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "design.h"
#include "fonts.h"
#include "language.h"

namespace zorbelio::web {

// What a subset holds.
enum class Cut : std::uint8_t {
    numbers,      // the table's number texts
    texts,        // printable ASCII and every other letter of the Italian texts
    address,      // the address under the table's letters (the one italic text)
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
     "Oblique", "Zorbelio Verdana", Cut::address, true},
    {"zorbelio-symbols", fontsFor(design::wingdings).pageFamily, 0, false, fontsFor(design::wingdings).standIn,
     "Regular", "Zorbelio Symbols", Cut::pictographs, false},
    {"zorbelio-om", fontsFor(design::wingdings).pageFamily, 0, false, omFamily, "Regular", "Zorbelio Om", Cut::om,
     false},
}};

// The letters the page's own texts' faces leave out, in fonts fetched when they are needed:
// the languages' own names, which the choice of language shows on every page just after the
// first frame, and a language's texts, only on its page (its first frame's before that frame:
// Part, below). Each letter is cut from the family that draws its language's own letters
// (languageFamily) where it is of that script's own blocks (scriptDrawn), else from the texts'
// own face's bold (DejaVu Sans Bold: the Latin, Cyrillic and Arabic letters, and every
// script's punctuation), with all its shaping tables (Arabic's joining forms, Devanagari's
// conjuncts). Each font is a family of its own, after the texts' face in every text's list
// (cssFamily): a face of another weight in the texts' own family would not stand in for the
// letters it lacks.
struct LettersFont {
    const char* file;    // fonts/FILE.woff2 for the names', fonts/FILE-CODE.woff2 for a language's
    const char* family;  // the page family
    bool names;          // the names' letters, or a language's
    bool ofScript;       // cut from a language's own family, or from the texts' face's bold
    const char* source;  // the names': that family (null for a language's: its own)
};
inline constexpr std::array<LettersFont, 5> lettersFonts{{
    {"zorbelio-letters", "Zorbelio Letters", false, false, nullptr},
    {"zorbelio-script", "Zorbelio Script", false, true, nullptr},
    {"zorbelio-names", "Zorbelio Names", true, false, nullptr},
    {"zorbelio-names-devanagari", "Zorbelio Names Devanagari", true, true, devanagariFamily},
    {"zorbelio-names-cjk", cjkNamesFamily, true, true, cjkFamily},
}};

// When a language's letters font comes, and what it holds. Its page waits for the fonts of
// the letters its first frame draws (its greeting, its buttons' captions, its heading), and
// takes the rest after that frame, before the module, whose texts need them. The font that
// draws its letters of a script other than Latin (its script's family, or the texts' face's
// bold for Cyrillic and Arabic) comes first as a cut of the same family with the first frame's
// letters alone (fonts/FILE-first-CODE.woff2), with all its shaping tables, so that it draws
// them as the whole font does; the whole font then takes its place. Every other letters font
// comes whole: before the first frame if that frame draws one of its letters, else after it.
enum class Part : std::uint8_t {
    whole,       // all its letters, before the first frame
    firstFrame,  // the first frame's letters alone, before it
    later,       // all its letters, after the first frame (in place of its first frame's cut, if any)
};

// Whether a language's letters font (not the names') is the one that draws its script, when
// that is not Latin: a cut of its first frame's letters comes first.
inline bool drawsScript(const LettersFont& font, Language language) {
    return info(language).script != Script::latin && !font.names &&
           font.ofScript == (languageFamily(language) != nullptr);
}

// The style a letters font is cut from, and the weight its face is given: the bold where the
// family has one (every text it draws is bold), else its one style, which the browser makes
// bold, as the desktop does (weight 0: the face's own).
struct SourceStyle {
    const char* family;
    const char* style;
    int weight;
};
inline constexpr std::array<SourceStyle, 3> sourceStyles{{
    {fontsFor(design::verdana).standIn, "Bold", 700},
    {devanagariFamily, "Regular", 0},
    {cjkFamily, "Regular", 0},
}};
constexpr const SourceStyle& sourceStyle(std::string_view family) {
    for (const SourceStyle& style : sourceStyles) {
        if (family == style.family) return style;
    }
    return sourceStyles[0];
}

// Whether a letter of a script is drawn by the script's own family (scriptFamily): its own
// blocks, and the joiners between its letters; the rest (Latin, digits, punctuation) is the
// texts' face's.
constexpr bool scriptDrawn(Script script, char32_t code) {
    struct Block {
        char32_t first, last;
    };
    constexpr Block devanagari[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}, {0x200C, 0x200D}};
    constexpr Block cjk[] = {
        {0x1100, 0x11FF}, {0x2E80, 0x2FDF}, {0x3000, 0x303F}, {0x3040, 0x30FF}, {0x3100, 0x31FF},
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF},
    };
    const auto within = [code](const auto& blocks) {
        for (const Block& block : blocks) {
            if (code >= block.first && code <= block.last) return true;
        }
        return false;
    };
    switch (script) {
    case Script::devanagari: return within(devanagari);
    case Script::cjk: return within(cjk);
    case Script::latin:
    case Script::cyrillic:
    case Script::arabic: return false;
    }
    return false;
}

}  // namespace zorbelio::web
