// SPDX-License-Identifier: GPL-3.0-or-later
// The key tables and the held-key rule.
#include "input.h"

#include <algorithm>
#include <array>

namespace zorbelio {

namespace {

// Turns key names from a browser or from Qt into a table move or a button press, and lets a held
// key press only once. One table gives each move both spellings, so tableMove() need not be told
// which toolkit is calling. HeldKey keeps the name of the pressing key that is down: pressed()
// sets it and released() clears it, and the same name in between is refused.
// browserHeldKeyScript() writes that rule as JavaScript, with its key list taken from the array
// that pressesButton() reads.
struct KeyMove {
    std::string_view browser;
    std::string_view qt;
    TableModel::Move move;
};
constexpr std::array<KeyMove, 6> keyMoves{{
    {"ArrowLeft", "Left", TableModel::Move::left},
    {"ArrowRight", "Right", TableModel::Move::right},
    {"ArrowUp", "Up", TableModel::Move::up},
    {"ArrowDown", "Down", TableModel::Move::down},
    {"Home", "Home", TableModel::Move::home},
    {"End", "End", TableModel::Move::end},
}};

// Enter acts on its press, Space on its release; browsers name the keypad's Enter "Enter" too.
constexpr std::array<std::string_view, 2> browserPressing{"Enter", " "};
constexpr std::array<std::string_view, 4> qtPressing{"Return", "Enter", "Space", "Select"};

}  // namespace

std::optional<TableModel::Move> tableMove(std::string_view key, Modifiers held) {
    if (held.control || held.alt || held.meta || held.shift) return std::nullopt;
    const auto* found = std::find_if(keyMoves.begin(), keyMoves.end(),
                                     [key](const KeyMove& k) { return key == k.browser || key == k.qt; });
    if (found == keyMoves.end()) return std::nullopt;
    return found->move;
}

bool pressesButton(std::string_view key) {
    return std::find(browserPressing.begin(), browserPressing.end(), key) != browserPressing.end() ||
           std::find(qtPressing.begin(), qtPressing.end(), key) != qtPressing.end();
}

bool HeldKey::pressed(std::string_view key, bool repeat) {
    if (!pressesButton(key)) return true;
    // Only the latest key is remembered: with Enter down, pressing Space makes held_ " ", after
    // which a plain Enter press counts as new and Enter's release clears nothing.
    if (repeat || key == held_) return false;
    held_ = key;
    return true;
}

void HeldKey::released(std::string_view key, bool repeat) {
    if (!repeat && key == held_) held_.clear();
}

std::string browserHeldKeyScript() {
    std::string keys = "[";
    for (const std::string_view key : browserPressing) {
        // More than the opening bracket means a name is already there, which gives ["Enter", " "].
        if (keys.size() > 1) keys += ", ";
        keys.append("\"").append(key).append("\"");
    }
    keys += "]";
    // As HeldKey::pressed(), released() and reset() above, line for line.
    return "((pressing) => {\n"
           "    let held = \"\";\n"
           "    return {\n"
           "      pressed: (key, repeat) => {\n"
           "        if (!pressing.includes(key)) return true;\n"
           "        if (repeat || key === held) return false;\n"
           "        held = key;\n"
           "        return true;\n"
           "      },\n"
           "      released: (key, repeat) => { if (!repeat && key === held) held = \"\"; },\n"
           "      reset: () => { held = \"\"; },\n"
           "    };\n"
           "  })(" +
           keys + ")";
}

}  // namespace zorbelio
