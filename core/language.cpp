// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a language, and a text's translation from the compiled catalogue.
#include "language.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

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

namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// A request's or a code's language and its region or script, in lower case, up to a codeset
// or a modifier: "pt_BR.UTF-8" is "pt" and "br", "zh-Hans-CN" "zh" and "hans".
struct Parts {
    std::string language;
    std::string region;
};
Parts partsOf(std::string_view request) {
    request = request.substr(0, request.find_first_of(".@"));
    Parts parts;
    std::string* part = &parts.language;
    for (const char c : request) {
        if (c == '-' || c == '_') {
            if (part == &parts.region) break;
            part = &parts.region;
        } else {
            *part += lowered(c);
        }
    }
    return parts;
}

// The regions or scripts a language's code and tag name: "br" for pt_BR, "cn" and "hans" for
// zh_CN.
std::vector<std::string> regionsOf(const LanguageInfo& known) {
    std::vector<std::string> regions;
    for (const char* named : {known.code, tag(known)}) {
        const std::string region = partsOf(named).region;
        if (!region.empty() && std::find(regions.begin(), regions.end(), region) == regions.end())
            regions.push_back(region);
    }
    return regions;
}

}  // namespace

std::optional<Language> languageFor(std::string_view request) {
    const Parts asked = partsOf(request);
    std::optional<Language> nearest;
    for (const LanguageInfo& known : languages) {
        if (asked.language.empty() || partsOf(known.code).language != asked.language) continue;
        const std::vector<std::string> regions = regionsOf(known);
        if (!asked.region.empty() && std::find(regions.begin(), regions.end(), asked.region) != regions.end())
            return known.language;
        if (!nearest) nearest = known.language;
    }
    return nearest;
}

std::string languageRequestTable() {
    std::string known;
    for (const LanguageInfo& language : languages) {
        std::string regions;
        for (const std::string& region : regionsOf(language))
            regions += std::string(regions.empty() ? "" : ", ") + "\"" + region + "\"";
        known += std::string(known.empty() ? "" : ", ") + "[\"" + partsOf(language.code).language + "\", [" + regions +
                 "], \"" + language.code + "\"]";
    }
    return "[" + known + "]";
}

namespace {

// The code point at `text[i]` (UTF-8), and the index past it; a stray byte stands for itself.
char32_t codePointAt(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = more ? lead & (0x3F >> more) : lead;
    for (int k = 0; k < more && i < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return code;
}

struct Range {
    char32_t first, last;
};
// Marks drawn on the letter before them (Unicode's nonspacing and enclosing marks of the
// scripts the program writes, and the invisible joiners).
constexpr Range combining[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x0900, 0x0902}, {0x093A, 0x093A},
    {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};
// Characters a terminal gives two columns (East Asian wide and full-width).
constexpr Range wide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};
template <std::size_t N>
bool within(const Range (&ranges)[N], char32_t code) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [code](Range r) { return code >= r.first && code <= r.last; });
}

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

// The messages given while the program runs, for each language (by its place in Language).
struct Provided {
    std::vector<std::pair<std::string, std::string>> owned;
    std::vector<catalogue::Translation> messages;  // views of `owned`
};
std::array<Provided, languages.size()>& provided() {
    static std::array<Provided, languages.size()> all;
    return all;
}

std::span<const catalogue::Translation> messagesOf(Language language) {
    const std::vector<catalogue::Translation>& given = provided().at(static_cast<std::size_t>(language)).messages;
    return given.empty() ? catalogue::translationsOf(language) : std::span<const catalogue::Translation>(given);
}

}  // namespace

void catalogue::provideTranslations(Language language, std::vector<std::pair<std::string, std::string>> messages) {
    Provided& given = provided().at(static_cast<std::size_t>(language));
    std::sort(messages.begin(), messages.end());
    given.owned = std::move(messages);
    given.messages.clear();
    for (const auto& [italian, text] : given.owned) given.messages.push_back({italian, text});
}

int terminalColumns(std::string_view text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = codePointAt(text, i);
        columns += within(combining, code) ? 0 : within(wide, code) ? 2 : 1;
    }
    return columns;
}

std::string languageList(int columns, std::string_view indent) {
    std::string out;
    int used = 0;
    for (std::size_t k = 0; k < languages.size(); ++k) {
        const LanguageInfo& known = languages[k];
        std::string item = std::string(known.code) + " (" + known.name + ")" + (k + 1 < languages.size() ? "," : "");
        const int width = terminalColumns(item);
        if (used > 0 && used + 1 + width > columns) {
            out += "\n";
            out += indent;
            used = terminalColumns(indent);
        } else if (used > 0) {
            out += ' ';
            ++used;
        }
        out += item;
        used += width;
    }
    return out;
}

std::string translated(std::string_view italian, Language language) {
    const auto messages = messagesOf(language);
    if (messages.empty()) return std::string(italian);
    bool returns = false;
    const std::string key = withNewlines(italian, returns);
    const auto found =
        std::lower_bound(messages.begin(), messages.end(), key,
                         [](const catalogue::Translation& m, std::string_view k) { return m.italian < k; });
    if (found == messages.end() || found->italian != key) return std::string(italian);
    if (!returns) return std::string(found->text);
    std::string out;
    out.reserve(found->text.size() + 8);
    for (const char c : found->text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace zorbelio
