// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the page, from the core's turn texts.
#include "all_texts.h"

#include "language.h"
#include "pictographs.h"
#include "turn_texts.h"

namespace zorbelio::page {

std::string allTexts() {
    std::string pictographs;
    for (const char c : symbolCharacters)
        pictographs += std::string(pictographs.empty() ? "" : ", ") + jsonString(pictographText(std::string(1, c)));
    std::string out = "{";
    for (const LanguageInfo& known : languages) {
        std::string texts = turnTexts(known.language);
        texts.insert(texts.rfind("\n}"),
                     ",\n  \"tag\": " + jsonString(tag(known)) + ",\n  \"pictographs\": [" + pictographs + "]");
        out += std::string(out.size() > 1 ? ",\n" : "\n") + jsonString(known.code) + ": " + texts;
    }
    return out + "\n}\n";
}

}  // namespace zorbelio::page
