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

// The reveal as it is spoken, with the name of the symbol, which only the picture shows:
// "... è questo.\r\n..." becomes "... è questo: scorpione. ...". A message whose first line
// does not end in a full stop, or an empty name, is spoken as it stands.
std::string spokenReveal(std::string_view message, std::string_view symbolName);

// What the result label says while it shows a symbol, in `language`: "simbolo rivelato:
// scorpione"; empty while it shows none.
std::string spokenResult(const Symbol& symbol, Language language = Language::italian);

}  // namespace zorbelio
