// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts and colours as the page writes them: shared by the web face and by the
// program that writes the page's first frame at build time.
#pragma once

#include <string>
#include <string_view>

#include "display_port.h"

namespace zorbelio::web {

// A CSS colour: "rgb(0, 0, 125)".
inline std::string cssColour(Colour c) {
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

// A message as the page shows it: its "\r\n" line breaks as "\n" (white-space: pre-line).
inline std::string shownText(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            shown += '\n';
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

}  // namespace zorbelio::web
