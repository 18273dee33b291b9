// SPDX-License-Identifier: GPL-3.0-or-later
// The cuts of the page's fonts: which code points each font the page has keeps, and the list
// of them (fonts.txt) that make_fonts.py cuts the Debian fonts by.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "language.h"
#include "page_fonts.h"

namespace zorbelio::page {

// Each letters font the page has, with the language it is of (Italian for the names'), when it
// holds a letter; a language's as its page takes it (web::Part): whole before its first frame,
// whole after it, or its first frame's letters before it and then whole.
struct Letters {
    const web::LettersFont* font;
    Language language;
    std::set<char32_t> codes;
    web::Part part;
};
// Worked out once: the head's script, every language's file, the faces and the cut list read them.
const std::vector<Letters>& lettersCuts();

// A letters font's file (a language's first frame's cut of it: FILE-first-CODE), and its source
// family (a language's own, or the texts' face's).
std::string lettersFile(const web::LettersFont& font, Language language, web::Part part = web::Part::whole);
std::string lettersSource(const web::LettersFont& font, Language language);

// A code point in hex, upper case, of at least `digits` digits.
std::string hex(char32_t code, int digits);

// The list of the cuts, one font a line, under a line of the columns' names: each font's file,
// where it goes ("page" or "fetched"), its source's family and style, its own name, the shaping
// features it keeps, its code points in hex, and the texts a first frame's cut shapes.
std::string fontCuts();

}  // namespace zorbelio::page
