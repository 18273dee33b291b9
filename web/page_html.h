// SPDX-License-Identifier: GPL-3.0-or-later
// The page's HTML (index.html): its parts, each for its marker in index.html.in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_manifest.h"

namespace zorbelio::page {

// A text as the page shows it, escaped for HTML.
std::string html(std::string_view text);

// The choice of language: a link for each, by its own name, to the page in it (the address by
// the language's code, the link's language by its tag).
std::string languageLinks();

// The page's links to its own icons (the SVG as its icon, the iPhone's).
std::string iconLinks(const std::vector<Icon>& icons);

}  // namespace zorbelio::page
