// SPDX-License-Identifier: GPL-3.0-or-later
// The code points of the page's fonts, from the texts the core has in every language.
#include "font_cuts.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "catalogue.h"
#include "design.h"
#include "first_frame.h"
#include "page_text.h"
#include "pictographs.h"
#include "spoken.h"
#include "table_renderer.h"
#include "translations.h"
#include "turn_texts.h"

namespace zorbelio::page {

namespace {

// The code points of UTF-8 text.
std::set<char32_t> decoded(std::string_view text) {
    std::set<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        codes.insert(code);
        i += std::size_t(length);
    }
    return codes;
}

// The texts only said (to a screen reader: the description, the table's and the cells' names,
// the revealed symbol's), which no font draws.
bool onlySaid(std::string_view italian) {
    for (const char* said :
         {design::description, design::tableName, design::resultSpoken, page_lines::languageChoice}) {
        if (italian == said) return true;
    }
    for (const char c : symbolCharacters) {
        if (italian == symbolName(std::string(1, c))) return true;
    }
    return false;
}

// The letters of a language's texts that the page draws, and of its own name.
std::set<char32_t> drawnLetters(Language language) {
    std::set<char32_t> codes = decoded(info(language).name);
    for (const CatalogueText& text : catalogueTexts()) {
        if (!onlySaid(text.text)) codes.merge(decoded(translated(text.text, language)));
    }
    codes.erase(U'\n');
    codes.erase(U'\r');
    return codes;
}

// The code points each cut holds.
std::set<char32_t> codePoints(web::Cut cut) {
    std::set<char32_t> codes;
    const auto ascii = [&codes] {
        for (char32_t c = 0x20; c < 0x7F; ++c) codes.insert(c);
    };
    switch (cut) {
    case web::Cut::numbers:
        for (int n = 0; n < tableSize; ++n) {
            for (const char c : TableRenderer::numberText(n)) codes.insert(static_cast<unsigned char>(c));
        }
        break;
    case web::Cut::texts:
        // Printable ASCII and every other letter of the Italian texts (à, è, ì...): the other
        // languages' letters come with them, the names' with the choice. And the ellipsis, which
        // Chinese's and Japanese's greetings end in: their first frames then wait on the cut of
        // their script's font alone, not on a second font for one mark.
        ascii();
        codes.merge(drawnLetters(Language::italian));
        codes.insert(U'\u2026');
        break;
    case web::Cut::address: codes = decoded(design::addressText); break;
    case web::Cut::pictographs:
    case web::Cut::om:
        for (const char c : symbolCharacters) {
            const char32_t code = pictograph(c);
            if ((code == om) == (cut == web::Cut::om)) codes.insert(code);
        }
        break;
    }
    return codes;
}

// The letters a letters font holds (page_fonts.h): of the names, those its family draws; of a
// language, those of its own fonts; in either, those the page's own texts' cut leaves out.
std::set<char32_t> lettersOf(const web::LettersFont& font, Language language) {
    static const std::set<char32_t> inPage = codePoints(web::Cut::texts);
    std::set<char32_t> codes;
    const auto take = [&](Language of, const std::set<char32_t>& letters) {
        for (const char32_t code : letters) {
            const bool ofScript = languageFamily(of) && web::scriptDrawn(info(of).script, code);
            if (!inPage.contains(code) && ofScript == font.ofScript) codes.insert(code);
        }
    };
    if (!font.names) {
        take(language, drawnLetters(language));
        return codes;
    }
    for (const LanguageInfo& known : languages) {
        if (!font.ofScript ||
            (languageFamily(known.language) && font.source == std::string_view(languageFamily(known.language))))
            take(known.language, decoded(known.name));
    }
    return codes;
}

// The letters of the texts a language's first frame draws.
std::set<char32_t> firstFrameLetters(Language language) {
    std::set<char32_t> codes;
    for (const std::string& text : firstFrameStrings(language)) codes.merge(decoded(text));
    codes.erase(U'\n');
    codes.erase(U'\r');
    return codes;
}

}  // namespace

std::string lettersFile(const web::LettersFont& font, Language language, web::Part part) {
    if (font.names) return font.file;
    return std::string(font.file) + (part == web::Part::firstFrame ? "-first-" : "-") + info(language).code;
}
std::string lettersSource(const web::LettersFont& font, Language language) {
    if (!font.ofScript) return fontsFor(design::verdana).standIn;
    return font.names ? font.source : languageFamily(language);
}

const std::vector<Letters>& lettersCuts() {
    static const std::vector<Letters> all = [] {
        std::vector<Letters> cuts;
        for (const web::LettersFont& font : web::lettersFonts) {
            for (const LanguageInfo& known : languages) {
                if (font.names != (known.language == Language::italian)) continue;
                std::set<char32_t> codes = lettersOf(font, known.language);
                if (codes.empty()) continue;
                std::set<char32_t> first;
                if (!font.names) {
                    const std::set<char32_t> drawn = firstFrameLetters(known.language);
                    for (const char32_t code : codes) {
                        if (drawn.contains(code)) first.insert(code);
                    }
                }
                const bool split =
                    web::drawsScript(font, known.language) && !first.empty() && first.size() < codes.size();
                const web::Part part = split || (!font.names && first.empty()) ? web::Part::later : web::Part::whole;
                if (split) cuts.push_back({&font, known.language, std::move(first), web::Part::firstFrame});
                cuts.push_back({&font, known.language, std::move(codes), part});
            }
        }
        return cuts;
    }();
    return all;
}

std::string hex(char32_t code, int digits) {
    std::string text(32, '\0');
    text.resize(std::snprintf(text.data(), text.size(), "%0*X", digits, static_cast<unsigned>(code)));
    return text;
}

// The list's columns, named in its first line, by which its readers take them: each font's
// file, where it goes, its source's family and style, its own name, the shaping features it
// keeps and its code points.
std::string fontCuts() {
    std::string lines = "file\twhere\tfamily\tstyle\tname\tfeatures\tcodes\tshapes\n";
    const auto line = [&lines](const std::string& file, bool inPage, const std::string& family, const char* style,
                               const char* name, const char* features, const std::set<char32_t>& codes,
                               const std::string& shapes = "") {
        lines += file + "\t" + (inPage ? "page" : "fetched") + "\t" + family + "\t" + style + "\t" + name + "\t" +
                 features + "\t";
        std::string separator;
        for (const char32_t code : codes) {
            lines += separator + hex(code, 4);
            separator = ",";
        }
        lines += "\t" + shapes + "\n";
    };
    for (const web::PageFont& font : web::pageFonts) {
        line(font.file, font.inPage, font.source, font.sourceStyle, font.name, "kern,liga", codePoints(font.cut));
    }
    // The letters' fonts keep every table that shaping needs (fontTools' own list of them:
    // Arabic's joining forms, Devanagari's conjuncts, marks), and no stylistic one. A first
    // frame's cut names the texts it draws (a JSON array), for it to keep only the glyphs that
    // shaping them goes through.
    for (const Letters& cut : lettersCuts()) {
        const std::string source = lettersSource(*cut.font, cut.language);
        std::string shapes;
        if (cut.part == web::Part::firstFrame) {
            for (const std::string& text : firstFrameStrings(cut.language))
                shapes += (shapes.empty() ? "[" : ", ") + jsonString(text);
            shapes += "]";
        }
        line(lettersFile(*cut.font, cut.language, cut.part), false, source, web::sourceStyle(source).style,
             cut.font->family, "shaping", cut.codes, shapes);
    }
    return lines;
}

}  // namespace zorbelio::page
