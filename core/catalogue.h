// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the core and the engine that a face shows or says, for the translators'
// template (po/zorbelio.pot), which is written from this list.
#pragma once

#include <vector>

#include "language.h"

namespace zorbelio {

// In the order the player meets them; each text once.
std::vector<CatalogueText> catalogueTexts();

}  // namespace zorbelio
