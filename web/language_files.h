// SPDX-License-Identifier: GPL-3.0-or-later
// A language's files, which the page fetches only when the address asks for that language:
// lang/CODE.json, its first frame's texts, and the fonts of its letters and its catalogue,
// which come after that frame; and lang/CODE-catalogue.json, the catalogue for the module (each
// message as its Italian, with "\n" for a line break, and its translation), which the module
// is given before it starts. Italian has none: the page holds its texts, the module its own.
#pragma once

#include <string>

#include "language.h"

namespace zorbelio::page {

// The files' names, relative to the fetched files' folder.
std::string languageFileName(const LanguageInfo& known);
std::string catalogueFileName(const LanguageInfo& known);

// The files' contents.
std::string languageFile(const LanguageInfo& known);
std::string catalogueFile(Language language);

}  // namespace zorbelio::page
