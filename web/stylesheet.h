// SPDX-License-Identifier: GPL-3.0-or-later
// The page's stylesheet (zorbelio.css), as the core has its design: its parts, each for its
// marker in zorbelio.css.in.
#pragma once

#include <string>

#include "display_port.h"

namespace zorbelio::page {

// The fonts inside the page, as the stylesheet declares them (the first frame's texts), each
// by its url("fonts/FILE.woff2"), which the site's finishing puts inside it.
std::string fontFaces();

// The design fitted to the window: every arrangement's places, fonts and colours, from the
// core's Layout, left to right and right to left; over `background`.
std::string stylesheetLayout(Colour background);

// The colours the page's styles use that are no control's text colour, and the message's
// face and colour and the page's background for the choice of language.
std::string stylesheetColours(Colour background);

// The page after ESCI: the line that says so, and the button that plays again.
std::string stylesheetEnded();

// Without JavaScript: its line over the greeting, on the page's own background.
std::string stylesheetNoScript(Colour background);

}  // namespace zorbelio::page
