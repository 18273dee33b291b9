// SPDX-License-Identifier: GPL-3.0-or-later
// Each language's own name as the choice of language prints it, in ems of its bold type (its
// script's family; DejaVu Sans Bold for the rest): the whole name on one line, and its widest
// word. Measured from the installed fonts' advances when the core is built (measure_names.py,
// over the facts the build writes), in thousandths of an em, each rounded up to hundredths.
#pragma once

#include <iterator>

#include "language.h"

namespace zorbelio {

struct NameWidth {
    Language language;
    double wholeEm;
    double widestWordEm;
};

}  // namespace zorbelio

#include "measured_name_widths.h"  // IWYU pragma: export  (nameWidths, a row a language)

namespace zorbelio {

static_assert(std::size(nameWidths) == languages.size(), "a width for every language's name");

constexpr const NameWidth& nameWidth(Language language) {
    for (const NameWidth& width : nameWidths) {
        if (width.language == language) return width;
    }
    return nameWidths[0];
}

}  // namespace zorbelio
