// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a language, and a text's translation from the compiled catalogue.
#include "language.h"

#include <algorithm>

#include "translations.h"

namespace zorbelio {

// Finds a language by its enum value or by a request such as "en-GB", and swaps an Italian text
// for its translation. The table of languages serves info(), languageFor() and the page's script,
// so a code added there is known to all three. translated() looks a text up with its line breaks
// reduced to "\n", then puts "\r\n" back if the Italian had it.
const LanguageInfo& info(Language language) {
    for (const LanguageInfo& known : languages) {
        if (known.language == language) return known;
    }
    return languages.front();
}

std::optional<Language> languageFor(std::string_view request) {
    // The language's own part: up to a region, a codeset or a modifier.
    const std::string_view own = request.substr(0, request.find_first_of("-_.@"));
    for (const LanguageInfo& known : languages) {
        const std::string_view code = known.code;
        // The sizes are compared first because std::equal takes its length from `own` alone and
        // would read past a shorter code. Only A to Z are folded, whatever the locale: "DE"
        // matches "de", while "deu" does not.
        if (own.size() == code.size() && std::equal(own.begin(), own.end(), code.begin(), [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
            })) {
            return known.language;
        }
    }
    return std::nullopt;
}

std::string languageRequestScript() {
    std::string codes;
    for (const LanguageInfo& known : languages)
        codes += std::string(codes.empty() ? "" : ", ") + "\"" + known.code + "\"";
    // A null request becomes "", which is in no list and so gives Italian.
    return "(request) => { const own = String(request || \"\").split(/[-_.@]/)[0].toLowerCase(); return [" + codes +
           "].includes(own) ? own : \"" + info(Language::italian).code + "\"; }";
}

namespace {

// `text` with every "\r\n" as "\n", and whether it had one.
std::string withNewlines(std::string_view text, bool& returns) {
    std::string out;
    out.reserve(text.size());
    returns = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '\r' without '\n' after it is kept as text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            returns = true;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string translated(std::string_view italian, Language language) {
    const auto messages = catalogue::translationsOf(language);
    if (messages.empty()) return std::string(italian);
    bool returns = false;
    const std::string key = withNewlines(italian, returns);
    // The binary search needs the messages sorted by their Italian, byte by byte. It stops at the
    // first one not less than the key, hence the check for equality after it.
    const auto found =
        std::lower_bound(messages.begin(), messages.end(), key,
                         [](const catalogue::Translation& m, std::string_view k) { return m.italian < k; });
    if (found == messages.end() || found->italian != key) return std::string(italian);
    if (!returns) return std::string(found->text);
    std::string out;
    out.reserve(found->text.size() + 8);
    // One "\r\n" in the Italian is enough to turn every '\n' here into "\r\n".
    for (const char c : found->text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace zorbelio
