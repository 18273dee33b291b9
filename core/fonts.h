// SPDX-License-Identifier: GPL-3.0-or-later
// Which font stands for each designed face: on the desktop, the installed Debian family; in
// the page, its own subset of that family.
#pragma once

#include <string_view>

#include "language.h"

namespace zorbelio {

struct FaceFonts {
    const char* designed;    // "Arial", "Verdana", the symbol face "Wingdings"
    const char* standIn;     // the Debian family drawn where the designed face is not installed
    const char* pageFamily;  // the page's own font, cut from the stand-in
    bool symbols = false;    // the symbol face: its characters are drawn as pictographs
};

inline constexpr FaceFonts faceFonts[] = {
    {"Arial", "Liberation Sans", "Zorbelio Arial"},  // metric-compatible
    {"Verdana", "DejaVu Sans", "Zorbelio Verdana"},
    {"Wingdings", "Symbola", "Zorbelio Symbols", true},  // the 32 pictographs, all but om
};

// The fonts of a designed face; any face but Arial and Verdana is the symbol face.
constexpr const FaceFonts& fontsFor(std::string_view designed) {
    const FaceFonts* symbolFace = nullptr;
    for (const FaceFonts& fonts : faceFonts) {
        if (designed == fonts.designed) return fonts;
        if (fonts.symbols) symbolFace = &fonts;
    }
    return *symbolFace;
}

// The table's texts as their faces draw them, in ems of the table's font, for packing its cells
// where the window is small: a number as the table prints it, a space and two digits
// (Liberation Sans Bold's 0.278 and 0.556 each), how far a pictograph's ink reaches right of
// its origin at the most (Symbola's ornate ampersand's), and the symbol face's line, its
// ascent and descent (0.926 and 0.342). These measures, and the longest message's below, are
// the installed fonts': the desktop's font measures test measures them again, and fails when
// they drift apart.
inline constexpr double numberWidthEm = 1.39;
inline constexpr double pictographWidthEm = 1.25;
inline constexpr double pictographLineEm = 1.27;
// The pictographs' ink from the top of their line, over all 32: the tallest ascender (om's
// 0.793 above the baseline, where the page draws it on the symbol face's baseline, 0.926 below
// the line's top) to the deepest descender (the lion's and the bull's 0.205 below it). A
// number's leading space before its first digit's ink (0.278 and 0.015).
inline constexpr double pictographInkTopEm = 0.133;
inline constexpr double pictographInkBottomEm = 1.131;
inline constexpr double numberLeadEm = 0.293;
// The longest message in its type (Verdana's stand-in, DejaVu Sans Bold), in ems: six lines in
// every language at every compact width, which Qt lays out at most 7.3 times the type's size
// over the compact arrangements' sizes (7.29 at 14 pixels, whose lines it rounds to 17).
inline constexpr int longestMessageLines = 6;
inline constexpr double longestMessageEm = 7.3;

// The family that draws a script's letters, chosen rather than left to the system's fallback
// (core/scripts.tsv): the texts' own face (DejaVu Sans, Verdana's stand-in) has the Latin,
// Cyrillic and Arabic letters with Arabic's joining forms; Devanagari is Lohit Devanagari's,
// with its conjuncts; Chinese, Japanese and Korean are WenQuanYi Micro Hei's (Debian's
// fonts-wqy-microhei): its Han characters, kana and every Hangul syllable in 5 MB, where Droid
// Sans Fallback is 7 MB without Hangul and Noto CJK 91 MB. It has no bold: the faces embolden
// it, as they do Lohit. Null: the face's own. The page cuts its subsets of each from the same
// families.
constexpr const char* scriptFamily(Script script) {
    for (const ScriptInfo& known : scripts) {
        if (known.script == script) return known.family;
    }
    return nullptr;
}
inline constexpr const char* devanagariFamily = scriptFamily(Script::devanagari);
inline constexpr const char* cjkFamily = scriptFamily(Script::cjk);

// The one pictograph Symbola lacks, and the family that draws it: Devanagari's, whose sign it is.
inline constexpr char32_t om = U'\u0950';
inline constexpr const char* omFamily = devanagariFamily;

// The choice of language's names in Chinese, Japanese and Korean, shown on every greeting: on
// the desktop, a subset of cjkFamily with their letters alone, cut when the program is built,
// so that a greeting in another language maps none of the whole family's 5 MB.
inline constexpr const char* cjkNamesFamily = "Zorbelio Names CJK";

// The family that draws a language's own letters: its script's.
inline const char* languageFamily(Language language) { return scriptFamily(info(language).script); }

// Whether a designed face is the symbol face.
constexpr bool isSymbolFace(std::string_view designed) { return fontsFor(designed).symbols; }

}  // namespace zorbelio
