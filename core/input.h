// SPDX-License-Identifier: GPL-3.0-or-later
// The keys' rules, for every face: which keys move the table's current cell, which press a
// button, and that a held key presses once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table_model.h"

namespace zorbelio {

// Keys are named as the toolkits name them: a browser's KeyboardEvent.key ("ArrowLeft",
// "Enter", " ") or Qt's portable key names ("Left", "Return", "Space"). Names are
// compared as they stand.

// The modifier keys held with a key, as a face reads them off its event (a keypad's own flag
// is none of these).
struct Modifiers {
    bool control = false;
    bool alt = false;
    bool meta = false;
    bool shift = false;
};

// The move of the table's current cell that a key makes: the arrows, Home and End, with no
// modifier held (Ctrl+Home, Shift+Tab's neighbours and the like stay the toolkit's own).
std::optional<TableModel::Move> tableMove(std::string_view key, Modifiers held);

// Whether a key presses the button that has the focus: Enter (Return) and Space, and a
// remote's Select.
bool pressesButton(std::string_view key);

// A held key presses a button once: toolkits press again at every repeat, and some report
// a repeat as a plain press of a key that is still down (X11 without detectable repeats).
class HeldKey {
public:
    // A key went down on the button: true if it is to press it (or is no pressing key at
    // all), false if it is the repeat of one that is held.
    bool pressed(std::string_view key, bool repeat);
    // A key came up (a repeat's release does not count).
    void released(std::string_view key, bool repeat);
    // The button lost the focus: its key's release goes elsewhere.
    void reset() { held_.clear(); }

private:
    std::string held_;  // the pressing key that is down, empty for none
};

// HeldKey's rule for the page's first script, which must keep it before the module is there:
// a JavaScript expression for an object with the same three calls, pressed(key, repeat),
// released(key, repeat) and reset(), over the browser's names of the pressing keys. It
// stands beside HeldKey here, and a test holds the two to the same answers.
std::string browserHeldKeyScript();

}  // namespace zorbelio
