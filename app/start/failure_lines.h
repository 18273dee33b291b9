// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the program says when it cannot go on, in one table: what the command line, the
// choice of display and the toolkit's start report, one line each on the standard error.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "language.h"

namespace zorbelio::start {

enum class Failure : std::uint8_t {
    unknownOption,        // %1 the option, quoted
    unexpectedArgument,   // %1 the argument, quoted
    unknownLanguage,      // %1 the language asked for, quoted; %2 the languages known, on lines of their own
    languageMissing,      // --lingua with nothing after it; %1 the languages known, on lines of their own
    helpUnwritable,       // %1 why
    noDisplay,            // %1 how the program was started, quoted
    x11NotSet,            // QT_QPA_PLATFORM asks for X11 without a DISPLAY
    x11Silent,            // %1 the display
    waylandSilent,        // %1 the display's name
    waylandNotSet,        // a note: no WAYLAND_DISPLAY
    runtimeNotSet,        // a note: no XDG_RUNTIME_DIR
    runtimeMissing,       // a note: %1 the folder
    pluginMissing,        // %1 the platform, %2 its package's note (or nothing)
    pluginPackage,        // a note: %1 the package
    platformCannotStart,  // %1 the platform
    noScreen,             // %1 the platform
};

// The language of every line the program says on the terminal, its help's too: English (the
// lines as written) until the command line asks for another; none is English again.
void speakLines(std::optional<Language> language);
// A line as written, in the lines' language.
std::string inLinesLanguage(const char* written);

// The line in the lines' language, its %1 and %2 filled in, without the program's name.
std::string failureLine(Failure failure, std::initializer_list<std::string> values = {});

// Every line of the table as written, for the translators' catalogue.
std::vector<CatalogueText> failureTexts();
// A line with its notes: "line (note, note)"; the line alone without notes.
std::string withNotes(const std::string& line, std::initializer_list<std::string> notes);
// Writes "zorbelio: LINE" and a line break to `out` (the standard error by default).
void report(const std::string& line, std::FILE* out = stderr);

}  // namespace zorbelio::start
