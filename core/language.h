// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, and its texts in each: Italian, the texts as the program
// has them, unless the player asks for another. The translations (po/*.po, keyed by the
// Italian) are compiled in at build time, or, for the page, the one language asked for is given
// to the module from that language's own file (translations.h); nothing is looked up on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbelio {

// The languages, in the order a chooser offers them: Italian, the program's own, first; and the
// scripts they are written in, each drawn by a font chosen for it (fonts.h); Chinese, Japanese
// and Korean's, cjk (Han characters, kana and Hangul), by one family. Their enumerators,
// `languages` and `scripts` are written by the build from core/languages.tsv and
// core/scripts.tsv into language_table.h, included below: a language is added there.
enum class Language : std::uint8_t;
enum class Script : std::uint8_t;

struct LanguageInfo {
    Language language;
    // The catalogue's code, as gettext names a language (ISO 639-1, and the region where the
    // language's texts are one region's: "pt_BR"): its PO file's, and what --lingua and
    // ?lingua= list and take; any request of the same language reaches it (languageFor).
    const char* code;
    const char* name;  // in the language itself, as a chooser offers it: "Deutsch"
    Script script;
    bool rightToLeft = false;  // written right to left: every arrangement is mirrored
    // The language as a web page and a locale tag it (BCP 47: <html lang>, hreflang): its
    // region, or for Chinese its script; null where it is the code.
    const char* regionTag = nullptr;
};

struct ScriptInfo {
    Script script;
    const char* name;    // as the tables name it: "latin", "cjk"
    const char* family;  // the family that draws its letters; null where the texts' own face does
};

// The language's BCP 47 tag: "pt-BR", "zh-Hans", "de".
inline const char* tag(const LanguageInfo& known) { return known.regionTag ? known.regionTag : known.code; }

}  // namespace zorbelio

#include "language_table.h"  // IWYU pragma: export

namespace zorbelio {

const LanguageInfo& info(Language language);

// The language a request names: a code as a browser, a locale or a person writes it ("de",
// "DE", "en-GB", "en_US.UTF-8", "fr_CA@euro", "zh-Hans", "zh_SG", "pt-PT"), matched on its
// language, then on its region or script: of the languages with that language part, the one
// whose region or script the request names, else the first, as the nearest. None for anything
// else (an empty request included).
std::optional<Language> languageFor(std::string_view request);

// What languageFor() reads a request by, for the page, which reads it from its address before
// anything shows (web/site/language.js): each language as [its language part, its regions or
// scripts, its code], as a JSON array, in the order languageFor() takes them.
std::string languageRequestTable();

// Whether the language is written right to left.
inline bool rightToLeft(Language language) { return info(language).rightToLeft; }

// The languages as a line lists them, each by its code and its own name, so that no language
// reads the list as a sentence: "it (Italiano), en (English), ...", broken into lines of at
// most `columns` terminal columns (a wide character, as Chinese's, takes two), each but the
// first after `indent`, none ending in a space.
std::string languageList(int columns, std::string_view indent);

// How many columns a terminal gives a UTF-8 text: two for a wide character (Chinese, Japanese,
// Korean), none for a combining mark (an accent, Devanagari's vowel signs), one for the rest.
int terminalColumns(std::string_view text);

// A text of the program in `language`: the Italian as given, or its translation. Line breaks
// ("\r\n" or "\n") come back as the Italian had them. A text the catalogue does not hold
// (a number, a name) comes back as it is.
std::string translated(std::string_view italian, Language language);

// One text of the catalogue, as the program holds it, with a note for its translators.
struct CatalogueText {
    const char* text;  // UTF-8, Italian; its line breaks "\r\n" or "\n"
    const char* note;  // where it is shown or said, and what its translation must keep
};

}  // namespace zorbelio
