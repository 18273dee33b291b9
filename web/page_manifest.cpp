// SPDX-License-Identifier: GPL-3.0-or-later
// The manifest's icons.
#include "page_manifest.h"

#include <cstdio>
#include <cstdlib>

namespace zorbelio::page {

bool parseIcon(const std::string& argument, Icon& icon) {
    const std::size_t first = argument.find(':');
    const std::size_t second = first == std::string::npos ? first : argument.find(':', first + 1);
    if (second == std::string::npos) {
        std::fprintf(stderr, "write_page: the icon %s is not FILE:SIZE:PURPOSE\n", argument.c_str());
        return false;
    }
    icon = {.file = argument.substr(0, first),
            .size = std::atoi(argument.substr(first + 1, second - first - 1).c_str()),
            .purpose = argument.substr(second + 1)};
    return true;
}

// The manifest's icons, and the page's links to its own (the SVG as its icon, the iPhone's).
std::string manifestIcons(const std::vector<Icon>& icons) {
    std::string list = "[";
    for (const Icon& icon : icons) {
        if (icon.purpose == "apple-touch") continue;
        const bool svg = icon.size == 0;
        std::string sizes = "any";
        if (!svg) sizes = std::to_string(icon.size).append("x").append(std::to_string(icon.size));
        list += list.size() > 1 ? "," : "";
        list += R"(
    {"src": ")";
        list += icon.file;
        list += R"(", "sizes": ")";
        list += sizes;
        list += R"(", "type": ")";
        list += svg ? "image/svg+xml" : "image/png";
        list += R"(", "purpose": ")";
        list += icon.purpose;
        list += R"("})";
    }
    return list + "\n  ]";
}

}  // namespace zorbelio::page
