// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: compiled in from po/*.po at build time (po/compile_catalogue.py writes it, and
// language.cpp reads it), or, in a build that compiles none in (no_translations.cpp), each
// language's messages given while the program runs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language.h"

namespace zorbelio::catalogue {

// One message: its Italian, with "\n" for a line break, and its translation.
struct Translation {
    std::string_view italian;
    std::string_view text;
};

// A language's compiled messages, sorted by their Italian (byte order); empty for Italian.
std::span<const Translation> translationsOf(Language language);

// A language's messages given while the program runs (each its Italian, with "\n" for a line
// break, and its translation): from now on translated() takes them in place of the compiled
// ones; none given (an empty list) goes back to those. Kept here, sorted; given before any text
// of that language is asked for, and from the program's one thread.
void provideTranslations(Language language, std::vector<std::pair<std::string, std::string>> messages);

}  // namespace zorbelio::catalogue
