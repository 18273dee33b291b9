// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before the toolkit starts, so that --help and a mistyped
// option need no display.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "language.h"

#include "viewport.h"

namespace zorbelio::start {

// What --help prints, as written (in English; inLinesLanguage() gives its translation).
extern const char* const usage;

struct Options {
    Viewport::Start start = Viewport::Start::design;
    Language language = Language::italian;  // the window's: Italian unless --lingua asks
    int exitStatus = -1;                    // 0 or more: end now with this status (help given, or a wrong argument)
};

// Reads argv as main() has it. The program takes no arguments; "--fit" starts fitted;
// "--lingua CODE" (or "--lingua=CODE") plays in another language and says the terminal's lines
// in it (speakLines); "-h" and "--help" write the usage to `out`, after every option is read,
// so in the language asked for; "--" ends the options. A wrong one is one line on `err`, and
// exit status 2.
Options parseOptions(int argc, const char* const argv[], std::FILE* out = stdout, std::FILE* err = stderr);

// The help and the terminal's own texts, for the translators' catalogue.
std::vector<CatalogueText> commandLineTexts();

// An argument as an error line shows it: at most `shown` characters, every byte that is not
// printable UTF-8 (a control character, the start of an escape sequence, a broken sequence)
// as \xNN and a backslash or quote escaped, so that a file name cannot drive the terminal.
std::string quoted(const char* argument, int shown = 40);

}  // namespace zorbelio::start
