// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts' data, from the core's texts and the page's fonts.
#include "page_data.h"

#include <string_view>
#include <utility>
#include <vector>

#include "design.h"
#include "first_frame.h"
#include "font_cuts.h"
#include "language_files.h"
#include "page_fonts.h"
#include "page_text.h"
#include "pictographs.h"
#include "translations.h"
#include "turn_texts.h"

namespace zorbelio::page {

namespace {

// A font face's descriptors, each by its name as FontFace takes it, with its value.
using Descriptors = std::vector<std::pair<std::string, std::string>>;

// A fetched font as the boot script makes its face itself: its file with the hash it must have
// (both filled in when the site is finished, once the file's name carries its hash), its family,
// and the descriptors that a stylesheet's @font-face would give it. A JavaScript object, or as
// JSON (its names quoted) for a language's file.
std::string fetchedFont(const std::string& name, const std::string& family, const Descriptors& descriptors,
                        bool json = false) {
    const std::string file = "fonts/" + name + ".woff2";
    const auto key = [json](const std::string& field) { return json ? jsonString(field) : field; };
    std::string entry = "{ " + key("file") + R"(: "@FILE:)" + file + R"(@", )" + key("integrity") +
                        R"(: "@INTEGRITY:)" + file + R"(@", )" + key("family") + ": " + jsonString(family) + ", " +
                        key("descriptors") + ": {";
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        entry.append(i == 0 ? " " : ", ").append(key(descriptors[i].first)).append(": ");
        entry.append(jsonString(descriptors[i].second));
    }
    return entry + " } }";
}

// A letters font's descriptors: a bold as such; a family's one weight as any text's, which the
// browser makes bold where the text is.
Descriptors lettersDescriptors(const std::string& source) {
    const int weight = web::sourceStyle(source).weight;
    if (weight == 0) return {};
    return {{"weight", std::to_string(weight)}};
}

}  // namespace

std::string firstFrameTexts(Language language) {
    const ScreenState first = firstFrame(language);
    std::string texts;
    const auto field = [&texts](const char* name, std::string_view value) {
        texts += std::string(texts.empty() ? "" : ", ") + jsonString(name) + ": " + jsonString(value);
    };
    field("title", first.title);
    field("description", translated(design::description, language));
    field("greeting", first.message);
    field("greetingSpoken", first.spokenMessage);
    field("stepCaption", first.stepCaption);
    field("exitCaption", first.exitCaption);
    for (const page_lines::Named& line : page_lines::bootLines) field(line.name, translated(line.text, language));
    std::string safe;
    for (const char c : "{" + texts + "}") safe += c == '<' ? std::string("\\u003c") : std::string(1, c);
    return safe;
}

std::string rightToLeftCodes() {
    std::string codes;
    for (const LanguageInfo& known : languages) {
        if (known.rightToLeft) codes += std::string(codes.empty() ? "" : ", ") + jsonString(known.code);
    }
    return "[" + codes + "]";
}

std::string canvasFonts() {
    std::string list = "[\n";
    for (const web::PageFont& font : web::pageFonts) {
        if (font.inPage) continue;
        Descriptors descriptors;
        if (font.weight != 0) descriptors.emplace_back("weight", std::to_string(font.weight));
        if (font.italic) descriptors.emplace_back("style", "italic");
        if (font.cut == web::Cut::om) descriptors.emplace_back("unicodeRange", "U+" + hex(om, 4));
        list += "    " + fetchedFont(font.file, font.family, descriptors) + ",\n";
    }
    return list + "  ]";
}

std::string nameFonts() {
    std::string list = "[\n";
    for (const Letters& cut : lettersCuts()) {
        if (!cut.font->names) continue;
        list += "    " +
                fetchedFont(lettersFile(*cut.font, cut.language), cut.font->family,
                            lettersDescriptors(lettersSource(*cut.font, cut.language))) +
                ",\n";
    }
    return list + "  ]";
}

std::string languageFiles() {
    const std::vector<Letters>& cuts = lettersCuts();
    std::string list = "{";
    for (const LanguageInfo& known : languages) {
        if (known.language == Language::italian) continue;
        list.append(list.size() > 1 ? "," : "").append("\n    ").append(jsonString(known.code));
        const std::string file = languageFileName(known);
        list.append(R"(: { texts: { file: "@FILE:)").append(file).append(R"(@", integrity: "@INTEGRITY:)");
        list.append(file).append(R"(@" }, fonts: [)");
        std::string fonts;
        for (const Letters& cut : cuts) {
            if (cut.font->names || cut.language != known.language || cut.part == web::Part::later) continue;
            fonts += std::string(fonts.empty() ? "" : ", ") +
                     fetchedFont(lettersFile(*cut.font, cut.language, cut.part), cut.font->family,
                                 lettersDescriptors(lettersSource(*cut.font, cut.language)));
        }
        list += fonts + "]";
        if (tag(known) != std::string_view(known.code)) list.append(R"(, tag: ")").append(tag(known)).append("\"");
        list += " }";
    }
    return list + "\n  }";
}

std::string laterFonts(Language language) {
    std::string fonts;
    for (const Letters& cut : lettersCuts()) {
        if (cut.font->names || cut.language != language || cut.part != web::Part::later) continue;
        fonts += std::string(fonts.empty() ? "" : ", ") +
                 fetchedFont(lettersFile(*cut.font, cut.language, cut.part), cut.font->family,
                             lettersDescriptors(lettersSource(*cut.font, cut.language)), true);
    }
    return "[" + fonts + "]";
}

}  // namespace zorbelio::page
