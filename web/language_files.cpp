// SPDX-License-Identifier: GPL-3.0-or-later
// A language's files, from its texts and its catalogue.
#include "language_files.h"

#include "page_data.h"
#include "translations.h"
#include "turn_texts.h"

namespace zorbelio::page {

std::string languageFileName(const LanguageInfo& known) { return std::string("lang/") + known.code + ".json"; }
std::string catalogueFileName(const LanguageInfo& known) {
    return std::string("lang/") + known.code + "-catalogue.json";
}
std::string languageFile(const LanguageInfo& known) {
    const std::string catalogue = catalogueFileName(known);
    return "{\"texts\": " + firstFrameTexts(known.language) + ",\n\"laterFonts\": " + laterFonts(known.language) +
           ",\n\"catalogue\": {\"file\": \"@FILE:" + catalogue + R"(@", "integrity": "@INTEGRITY:)" + catalogue +
           "@\"}}\n";
}
std::string catalogueFile(Language language) {
    std::string catalogue;
    for (const catalogue::Translation& message : catalogue::translationsOf(language)) {
        catalogue += std::string(catalogue.empty() ? "\n" : ",\n") + "  [" + jsonString(message.italian) + ", " +
                     jsonString(message.text) + "]";
    }
    return "[" + catalogue + "\n]\n";
}

}  // namespace zorbelio::page
