// SPDX-License-Identifier: GPL-3.0-or-later
// The pictograph that stands for each character of the symbol face, and its Italian name.
#pragma once

#include <string>
#include <string_view>

namespace zorbelio {

// Every symbol character, in the symbol face's order: '[' to '`', then 'a' to 'z'.
inline constexpr std::string_view symbolCharacters = "[\\]^_`abcdefghijklmnopqrstuvwxyz";

// The Unicode pictograph that looks like the symbol face's glyph for a symbol character
// ('a'-'z', '['-'`'), or 0 for any other character.
char32_t pictograph(char character);

// The pictograph for a symbol as UTF-8 text; empty for anything that is not one symbol
// character.
std::string pictographText(std::string_view symbol);

// The Italian name of the pictograph drawn for a symbol, as a screen reader says it
// ("scorpione", "quadrato nero"); empty for anything that is not one symbol character.
std::string symbolName(std::string_view symbol);

}  // namespace zorbelio
