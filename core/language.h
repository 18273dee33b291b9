// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, and its texts in each: Italian, the texts as the program
// has them, unless the player asks for another. The translations (po/*.po, keyed by the
// Italian) are compiled in at build time; nothing is looked up while the program runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbelio {

enum class Language : std::uint8_t { italian, english, spanish, french, german };

struct LanguageInfo {
    Language language;
    const char* code;  // ISO 639-1, as <html lang>, ?lingua= and --lingua take it: "de"
    const char* name;  // in the language itself, as a chooser offers it: "Deutsch"
};
inline constexpr std::array<LanguageInfo, 5> languages{{
    {Language::italian, "it", "Italiano"},
    {Language::english, "en", "English"},
    {Language::spanish, "es", "Español"},
    {Language::french, "fr", "Français"},
    {Language::german, "de", "Deutsch"},
}};

const LanguageInfo& info(Language language);

// The language a request names: a code as a browser, a locale or a person writes it ("de",
// "DE", "en-GB", "en_US.UTF-8", "fr_CA@euro"), by its first part. None for anything else
// (an empty request included).
std::optional<Language> languageFor(std::string_view request);

// The same reading of a request in JavaScript, for the page, which reads it from its address
// before anything shows: an expression of a function from a request (a string, or null) to
// its language's code, "it" for none.
std::string languageRequestScript();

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
