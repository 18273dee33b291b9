// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of a turn in one language, as JSON, from the screen a whole turn makes: for the
// page's tests and benchmarks, and the desktop's screen-reader test, which read them from
// the build rather than keep copies.
#pragma once

#include <string>
#include <string_view>

#include "language.h"

namespace zorbelio {

// A JSON object: "code", "name" (the language's own), "title", "greeting", "greetingSpoken",
// "steps" and "stepsSpoken" (steps 1 to 4), "harder", "reveal", "revealSpoken" and
// "resultSpoken" ("{symbol}" standing for the symbol's name), the four captions
// ("stepCaption", "doneCaption", "againCaption", "exitCaption"), "tableName", "symbolNames"
// (the 32 pictographs' names), the page's lines ("offline", "slow", "unserved", "old",
// "ended", "noScript"), the caption of the page's control to play again after ESCI ("playAgain")
// and "languageChoice".
std::string turnTexts(Language language);

// A JSON string, with its quotes.
std::string jsonString(std::string_view text);

}  // namespace zorbelio
