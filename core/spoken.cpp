// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken forms of the messages, the reveal and the result.
#include "spoken.h"

#include "design.h"
#include "pictographs.h"

namespace zorbelio {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::string spoken(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    bool pendingSpace = false;
    for (const char c : message) {
        if (isBlank(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += c;
    }
    return out;
}

std::string spokenReveal(Language language, std::string_view symbolName) {
    std::string said = spoken(translated(design::revealSpoken, language));
    constexpr std::string_view placeholder = "%1";
    for (std::size_t at = said.find(placeholder); at != std::string::npos;
         at = said.find(placeholder, at + symbolName.size())) {
        said.replace(at, placeholder.size(), symbolName);
    }
    return said;
}

std::string spokenResult(const Symbol& symbol, Language language) {
    if (symbol.empty()) return {};
    return translated(design::resultSpoken, language) + ": " + translated(symbolName(symbol), language);
}

}  // namespace zorbelio
