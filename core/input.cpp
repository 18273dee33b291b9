// SPDX-License-Identifier: GPL-3.0-or-later
// The key tables, the held-key rule and the step presses' rule.
#include "input.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

namespace zorbelio {

namespace {

// Both toolkits' names for one move share a row, so the lookup need not know which face is asking.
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
    // Checked before the lookup, so a modified arrow gives no move and stays with the toolkit.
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
    // Other keys pass through without touching held_, so they cannot end a hold.
    if (!pressesButton(key)) return true;
    // The flag catches marked repeats, even of a key first pressed elsewhere; the comparison with
    // held_ catches unmarked ones.
    if (repeat || key == held_) return false;
    held_ = key;
    return true;
}

void HeldKey::released(std::string_view key, bool repeat) {
    // A release marked as a repeat must leave held_ set, or the next unmarked repeat would press
    // again.
    if (!repeat && key == held_) held_.clear();
}

std::string browserPressingKeys() {
    std::string keys = "[";
    for (const std::string_view key : browserPressing) {
        if (keys.size() > 1) keys += ", ";
        // Names go in unescaped, so none may hold a quote or a backslash.
        keys.append("\"").append(key).append("\"");
    }
    return keys + "]";
}

bool StepPresses::pressed(Control button, double now) {
    if (button != Control::stepButton) return true;
    // After a step at 1000, a press at 1349 is ignored and one at 1350 acts. Without the middle
    // test, 900 would give -100, under the interval, and be ignored.
    if (lastStep_ && now >= *lastStep_ && now - *lastStep_ < stepPressInterval) return false;
    lastStep_ = now;
    return true;
}

double SteadyPressClock::now() {
    // The clock's epoch is arbitrary, so only differences between readings mean anything.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace zorbelio
