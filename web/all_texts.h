// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the page shows or says in every language, as the core has them (texts.json).
#pragma once

#include <string>

namespace zorbelio::page {

// For the tests and the benchmarks, which read them from here rather than keep copies: an
// object of each language's (turn_texts.h) by its code, with the tag its page is given
// (<html lang>, hreflang) and the pictographs in the order of its symbols' names.
std::string allTexts();

}  // namespace zorbelio::page
