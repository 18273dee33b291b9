// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts as a screen reader should say them.
#pragma once

#include <string>
#include <string_view>

#include "language.h"
#include "symbol_table.h"

namespace zorbelio {

// A message as it is spoken: its line breaks are pauses, not characters. Every run of
// blanks and line breaks becomes one space, none at the ends.
std::string spoken(std::string_view message);

// The reveal as it is spoken in `language`, with the name of the symbol, which only the picture
// shows, where that language's own spoken reveal places it: "Il simbolo che hai pensato è
// questo: scorpione. Incredibile, vero? Riprova".
std::string spokenReveal(Language language, std::string_view symbolName);

// What the result label says while it shows a symbol, in `language`: "simbolo rivelato:
// scorpione"; empty while it shows none.
std::string spokenResult(const Symbol& symbol, Language language = Language::italian);

}  // namespace zorbelio
