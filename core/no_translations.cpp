// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of a build that compiles none in: every language's messages are given while it
// runs (catalogue::provideTranslations), and until then its texts are the Italian.
#include "translations.h"

namespace zorbelio::catalogue {

std::span<const Translation> translationsOf(Language /*language*/) { return {}; }

}  // namespace zorbelio::catalogue
