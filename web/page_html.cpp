// SPDX-License-Identifier: GPL-3.0-or-later
// The page's parts, from the core's texts and languages.
#include "page_html.h"

#include "language.h"
#include "screen.h"

namespace zorbelio::page {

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
