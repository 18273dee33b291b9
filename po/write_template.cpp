// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's part of the translators' template on the standard output: its header,
// then every text the core, the engine and the command line show or say, each once, with its
// note. po/update joins to it what xgettext finds in the desktop entry and the metadata.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "command_line.h"

namespace {

// A PO string: quoted, with its line breaks as \n ("\r\n" is one break), a message of several
// lines split after each break, as xgettext writes them.
std::string poString(const std::string& text) {
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            lines.back() += "\\n";
            lines.emplace_back();
        } else if (c == '"' || c == '\\') {
            lines.back() += '\\';
            lines.back() += c;
        } else if (c == '\t') {
            lines.back() += "\\t";
        } else {
            lines.back() += c;
        }
    }
    if (lines.back().empty()) lines.pop_back();
    if (lines.size() == 1) return "\"" + lines.front() + "\"";
    std::string out = "\"\"";
    for (const std::string& line : lines) out += "\n\"" + line + "\"";
    return out;
}

// Whether a text has a placeholder that the program fills in: %1 to %9.
bool hasPlaceholder(std::string_view text) {
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') return true;
    }
    return false;
}

}  // namespace

int main() {
    std::printf("%s",
                "# SPDX-License-Identifier: GPL-3.0-or-later\n"
                "# The texts of ZORBELIO, for its translators: each message id is the text as the program\n"
                "# has it, in Italian (the command line's, in English). Written by po/update: not to be\n"
                "# edited.\n"
                "#\n"
                "#, fuzzy\n"
                "msgid \"\"\n"
                "msgstr \"\"\n"
                "\"Project-Id-Version: zorbelio\\n\"\n"
                "\"Language: \\n\"\n"
                "\"MIME-Version: 1.0\\n\"\n"
                "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    std::vector<zorbelio::CatalogueText> texts = zorbelio::catalogueTexts();
    const std::vector<zorbelio::CatalogueText> lines = zorbelio::start::commandLineTexts();
    texts.insert(texts.end(), lines.begin(), lines.end());
    std::set<std::string> written;
    for (const zorbelio::CatalogueText& text : texts) {
        const std::string id = poString(text.text);
        if (!written.insert(id).second) continue;
        // A message with placeholders (%1, %2) carries Qt's format flag, so that msgfmt
        // --check-format holds each translation to the same placeholders.
        const char* flag = hasPlaceholder(text.text) ? "#, qt-format\n" : "";
        std::printf("\n#. %s\n%smsgid %s\nmsgstr \"\"\n", text.note, flag, id.c_str());
    }
    return 0;
}
