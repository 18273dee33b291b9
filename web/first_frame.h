// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first frame, as the step sequencer starts it: the page's writer fills its
// texts into the page and a language's file, and cuts the fonts that frame waits for to them.
#pragma once

#include <string>
#include <vector>

#include "language.h"
#include "screen.h"

namespace zorbelio::page {

// What the sequencer's start shows in a language, recorded.
ScreenState firstFrame(Language language = Language::italian);

// The texts a language's first frame draws, as the boot script puts them in from the
// language's file: its greeting (as shown, and as read out, which is laid out too), its
// buttons' captions and its heading.
std::vector<std::string> firstFrameStrings(Language language);

}  // namespace zorbelio::page
