// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled catalogue: what the build writes from po/*.po (po/compile_catalogue.py), and
// language.cpp reads.
#pragma once

#include <span>
#include <string_view>

#include "language.h"

namespace zorbelio::catalogue {

// One message: its Italian, with "\n" for a line break, and its translation.
struct Translation {
    std::string_view italian;
    std::string_view text;
};

// A language's messages, sorted by their Italian (byte order); empty for Italian.
std::span<const Translation> translationsOf(Language language);

}  // namespace zorbelio::catalogue
