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

std::string spokenReveal(std::string_view message, std::string_view symbolName) {
    const std::size_t end = message.find_first_of("\r\n");
    if (symbolName.empty() || end == std::string_view::npos || end < 1 || message[end - 1] != '.') {
        return spoken(message);
    }
    std::string named(message.substr(0, end - 1));
    named.append(": ").append(symbolName).append(message.substr(end - 1));
    return spoken(named);
}

std::string spokenResult(const Symbol& symbol, Language language) {
    if (symbol.empty()) return {};
    return translated(design::resultSpoken, language) + ": " + translated(symbolName(symbol), language);
}

}  // namespace zorbelio
