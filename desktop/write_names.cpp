// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the font of the choice of language's Chinese, Japanese and Korean names is cut
// from and to, a line each, for names_font.py: the family it is cut from, the subset's own
// family, and the names.
#include <cstdio>
#include <string>

#include "fonts.h"
#include "language.h"

int main() {
    using namespace zorbelio;
    std::string names;
    for (const LanguageInfo& known : languages) {
        if (known.script == Script::cjk) names += known.name;
    }
    std::printf("%s\n%s\n%s\n", cjkFamily, cjkNamesFamily, names.c_str());
    return 0;
}
