// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, and its texts in each: Italian, the texts as the program
// has them, unless the player asks for another. The translations (po/*.po, keyed by the
// Italian) are compiled in at build time, or, for the page, the one language asked for is given
// to the module from that language's own file (translations.h); nothing is looked up on disk.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbelio {

enum class Language : std::uint8_t {
    italian,
    english,
    spanish,
    french,
    german,
    portuguese,
    russian,
    arabic,
    hindi,
    chinese,  // in simplified characters
    japanese,
    korean,
    turkish,
    indonesian,
    vietnamese,
};

// The scripts the languages are written in, each drawn by a font chosen for it (fonts.h).
// Chinese, Japanese and Korean: Han characters, kana and Hangul, drawn by one family.
enum class Script : std::uint8_t { latin, cyrillic, arabic, devanagari, cjk };

struct LanguageInfo {
    Language language;
    const char* code;  // ISO 639-1, as <html lang>, ?lingua= and --lingua take it: "de"
    const char* name;  // in the language itself, as a chooser offers it: "Deutsch"
    Script script;
    bool rightToLeft = false;  // written right to left: every arrangement is mirrored
};
// In the order a chooser offers them: Italian, the program's own, first.
inline constexpr std::array<LanguageInfo, 15> languages{{
    {Language::italian, "it", "Italiano", Script::latin},
    {Language::english, "en", "English", Script::latin},
    {Language::spanish, "es", "Español", Script::latin},
    {Language::french, "fr", "Français", Script::latin},
    {Language::german, "de", "Deutsch", Script::latin},
    {Language::portuguese, "pt", "Português", Script::latin},
    {Language::russian, "ru", "Русский", Script::cyrillic},
    {Language::arabic, "ar", "العربية", Script::arabic, true},
    {Language::hindi, "hi", "हिन्दी", Script::devanagari},
    {Language::chinese, "zh", "中文", Script::cjk},
    {Language::japanese, "ja", "日本語", Script::cjk},
    {Language::korean, "ko", "한국어", Script::cjk},
    {Language::turkish, "tr", "Türkçe", Script::latin},
    {Language::indonesian, "id", "Bahasa Indonesia", Script::latin},
    {Language::vietnamese, "vi", "Tiếng Việt", Script::latin},
}};

const LanguageInfo& info(Language language);

// The language a request names: a code as a browser, a locale or a person writes it ("de",
// "DE", "en-GB", "en_US.UTF-8", "fr_CA@euro", "zh-Hans", "zh_SG"), by its first part. None
// for anything else (an empty request included).
std::optional<Language> languageFor(std::string_view request);

// The same reading of a request in JavaScript, for the page, which reads it from its address
// before anything shows: an expression of a function from a request (a string, or null) to
// its language's code, "it" for none.
std::string languageRequestScript();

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
