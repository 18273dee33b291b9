// SPDX-License-Identifier: GPL-3.0-or-later
// The page's icons as the build names them, and the manifest's list of them.
#pragma once

#include <string>
#include <vector>

namespace zorbelio::page {

// An icon as the build names it: "icon-192.png:192:any" (its file, its size, 0 for the SVG's
// any, and its purpose: "any" and "maskable" for the manifest, "apple-touch" for the iPhone's
// home screen, which reads a link of the page's instead).
struct Icon {
    std::string file;
    int size = 0;
    std::string purpose;
};

// Reads FILE:SIZE:PURPOSE into `icon`; false, having said why, if the argument is not that.
bool parseIcon(const std::string& argument, Icon& icon);

// The manifest's icons, as its "icons" array (all but the iPhone's).
std::string manifestIcons(const std::vector<Icon>& icons);

}  // namespace zorbelio::page
