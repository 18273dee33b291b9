// SPDX-License-Identifier: GPL-3.0-or-later
// The data the page's scripts read, as the core has it: the boot script's texts and fonts, the
// head's script's list of the languages' files, and a language's fonts for its file. Each is
// JSON or a JavaScript object literal, safe inside an inline script (no "<"); a fetched file
// is named by @FILE:NAME@ and @INTEGRITY:NAME@, filled in when the site is finished.
#pragma once

#include <string>

#include "language.h"

namespace zorbelio::page {

// What the page's first frame and its own lines say in a language, for the boot script, which
// has the Italian inline and gets another language's from that language's file: an object of
// its texts by name.
std::string firstFrameTexts(Language language);

// The codes of the languages written right to left, as a JavaScript array: ["ar"].
std::string rightToLeftCodes();

// The fetched fonts of the canvas and the revealed symbol, which the module needs.
std::string canvasFonts();

// The names' fonts, which the choice of language needs.
std::string nameFonts();

// Each language's files but Italian's, for the head's script: its texts and the fonts of its
// letters that its first frame waits for, by its code, with its tag where that is not its code.
std::string languageFiles();

// A language's fonts that come after its first frame, for its file, as JSON.
std::string laterFonts(Language language);

}  // namespace zorbelio::page
