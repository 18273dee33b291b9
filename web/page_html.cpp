// SPDX-License-Identifier: GPL-3.0-or-later
// The page's parts, from the core's texts and languages.
#include "page_html.h"

#include "language.h"
#include "page_data.h"
#include "screen.h"

namespace zorbelio::page {

// The head's script: the language the address asks for (?lingua=CODE, by the core's rule), as
// <html lang> by its tag (and <html dir>, right to left for a language written so, which mirrors
// the stylesheet's arrangements), and the page kept unseen until the boot script has put its
// texts in, so that no Italian shows first; and that language's files (its texts, the fonts of
// the letters its first frame draws) asked for at once, before the rest of the page has come,
// for the boot script to take (zorbelioLanguage): each with its hash, which the boot script
// checks, and the version the page is of (both filled in when the site is finished). Should the
// boot script never take the page over, it is shown as it is, once it has all been read.
std::string languageScript(const std::string& files) {
    return "\n(() => {\n  const lingua = (" + languageRequestScript() +
           ")(new URLSearchParams(location.search).get(\"lingua\"));\n  if (lingua === \"" +
           info(Language::italian).code +
           "\") return;\n"
           "  const root = document.documentElement;\n"
           "  const files = " +
           files +
           "[lingua];\n"
           "  root.lang = files.tag || lingua;\n"
           "  if (" +
           rightToLeftCodes() +
           ".includes(lingua)) root.dir = \"rtl\";\n"
           "  root.classList.add(\"translating\");\n"
           "  const aborter = typeof AbortController === \"function\" ? new AbortController() : null;\n"
           "  const subtle = typeof crypto === \"object\" && crypto.subtle;\n"
           "  const early = [files.texts, ...files.fonts].map((file) => fetch(file.file + \"@VERSIONED@\", {\n"
           "    credentials: \"same-origin\", signal: aborter ? aborter.signal : undefined,\n"
           "    integrity: subtle ? undefined : file.integrity }));\n"
           "  for (const answer of early) answer.catch(() => {});  // the boot script's to judge\n"
           "  const language = { dir: root.dir, files, early, aborter, taken: false };\n"
           "  window.zorbelioLanguage = language;\n"
           "  document.addEventListener(\"DOMContentLoaded\", () => {\n"
           "    if (!language.taken) root.classList.remove(\"translating\");\n"
           "  });\n"
           "})();\n";
}

std::string languageLinks() {
    std::string links;
    for (const LanguageInfo& known : languages) {
        links += std::string("\n    <a href=\"?lingua=") + known.code + "\" hreflang=\"" + tag(known) + "\" lang=\"" +
                 tag(known) + "\">" + known.name + "</a>";
    }
    return links + "\n  ";
}

std::string html(std::string_view text) {
    std::string escaped;
    for (const char c : shownMessage(text)) {
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string iconLinks(const std::vector<Icon>& icons) {
    std::string links;
    for (const Icon& icon : icons) {
        if (icon.size == 0)
            links += R"(<link rel="icon" href=")" + icon.file +
                     R"(" type="image/svg+xml">)"
                     "\n";
        if (icon.purpose == "apple-touch")
            links += R"(<link rel="apple-touch-icon" href=")" + icon.file +
                     R"(">)"
                     "\n";
    }
    if (!links.empty()) links.pop_back();
    return links;
}

}  // namespace zorbelio::page
