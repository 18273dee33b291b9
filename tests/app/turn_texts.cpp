// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every text of a turn in a language, as JSON (turn_texts.h), for the real-window tests
// that play the program in that language. Usage: turn_texts CODE
#include <cstdio>
#include <optional>

#include "language.h"
#include "turn_texts.h"

int main(int argc, char** argv) {
    const std::optional<zorbelio::Language> language = argc == 2 ? zorbelio::languageFor(argv[1]) : std::nullopt;
    if (!language) {
        std::fprintf(stderr, "usage: turn_texts CODE (a language the program speaks)\n");
        return 2;
    }
    std::printf("%s\n", zorbelio::turnTexts(*language).c_str());
    return 0;
}
