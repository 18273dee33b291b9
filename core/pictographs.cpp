// SPDX-License-Identifier: GPL-3.0-or-later
// The 32 pictographs and their names, in the symbol face's order.
#include "pictographs.h"

namespace zorbelio {

namespace {

// Each symbol character's pictograph, the Unicode character that looks like its Wingdings
// glyph, and the Italian name a screen reader says for it. '[' to '`' first, then 'a' to 'z'.
struct Pictograph {
    char32_t code;
    const char* name;  // UTF-8
};
constexpr Pictograph punctuationPictographs[] = {
    {U'\u262F', "yin e yang"}, {U'\u0950', "om"},   {U'\u2638', "ruota del dharma"},
    {U'\u2648', "ariete"},     {U'\u2649', "toro"}, {U'\u264A', "gemelli"},
};
constexpr Pictograph letterPictographs[] = {
    {U'\u264B', "cancro"},
    {U'\u264C', "leone"},
    {U'\u264D', "vergine"},
    {U'\u264E', "bilancia"},
    {U'\u264F', "scorpione"},
    {U'\u2650', "sagittario"},
    {U'\u2651', "capricorno"},
    {U'\u2652', "acquario"},
    {U'\u2653', "pesci"},
    {U'\U0001F670', "et ornata"},
    {U'\U0001F675', "e commerciale ornata"},
    {U'\u25CF', "cerchio nero"},
    {U'\U0001F53E', "cerchio bianco ombreggiato"},
    {U'\u25A0', "quadrato nero"},
    {U'\u25A1', "quadrato bianco"},
    {U'\U0001F790', "quadrato bianco a bordo spesso"},
    {U'\u2751', "quadrato bianco ombreggiato in basso"},
    {U'\u2752', "quadrato bianco ombreggiato in alto"},
    {U'\u2B27', "losanga nera media"},
    {U'\u29EB', "losanga nera"},
    {U'\u25C6', "rombo nero"},
    {U'\u2756', "quattro rombi neri"},
    {U'\u2B25', "rombo nero medio"},
    {U'\u2327', "riquadro con la X"},
    {U'\u2353', "riquadro con la punta in su"},
    {U'\u2318', "segno di luogo d'interesse"},
};

const Pictograph* pictographOf(char character) {
    if (character >= '[' && character <= '`') return &punctuationPictographs[character - '['];
    if (character >= 'a' && character <= 'z') return &letterPictographs[character - 'a'];
    return nullptr;
}

}  // namespace

char32_t pictograph(char character) {
    const Pictograph* found = pictographOf(character);
    return found ? found->code : 0;
}

std::string pictographText(std::string_view symbol) {
    const char32_t code = symbol.size() == 1 ? pictograph(symbol.front()) : 0;
    std::string text;
    if (code == 0) return text;
    // UTF-8; a few of the pictographs lie outside the basic plane, in four bytes.
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
    return text;
}

std::string symbolName(std::string_view symbol) {
    const Pictograph* found = symbol.size() == 1 ? pictographOf(symbol.front()) : nullptr;
    return found ? found->name : std::string();
}

}  // namespace zorbelio
