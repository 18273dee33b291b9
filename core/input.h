// SPDX-License-Identifier: GPL-3.0-or-later
// The input rules, for every face: which keys move the table's current cell, which press a
// button, that a held key presses once, and that a press advances one step however quickly
// another follows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design.h"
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

// The browser's names of the keys that press a button (KeyboardEvent.key), as a JSON array,
// for the page's first script, which keeps HeldKey's rule before the module is there
// (web/site/held_key.js; a test holds the two to the same answers).
std::string browserPressingKeys();

// One press, one step: a press of the step button that comes less than stepPressInterval after
// the press that last changed the step is ignored, so that a double tap, a double click or two
// quick presses of a key advance one step, and no instruction of the trick goes by unseen.
// Touch, mouse and keyboard alike: every press of a button comes here, in whatever way it was
// made. The interval runs from the press that changed the step: an ignored press does not
// restart it. ESCI is never held back, and does not restart it either.
//
// Times are milliseconds on a clock that only goes forward, the face's own, the same for every
// press: Qt's monotonic clock, a browser's event.timeStamp (performance.now()'s clock). A time
// before the last step's (a clock that went back after all) is a new step's: the button is
// never held for good.
inline constexpr int stepPressInterval = 350;  // milliseconds

class StepPresses {
public:
    // `lastStep`: the time of the press that last changed the step, if one did (the page's
    // first script hands over its own as the module takes over).
    explicit StepPresses(std::optional<double> lastStep = std::nullopt) : lastStep_(lastStep) {}

    // A press of a button at `now`: true if it is to act.
    bool pressed(Control button, double now);
    // The time of the press that last changed the step, if one did.
    std::optional<double> lastStep() const { return lastStep_; }

private:
    std::optional<double> lastStep_;
};

// What a face reads the time of a press from: milliseconds on a clock that only goes forward.
class PressClock {
public:
    virtual ~PressClock() = default;
    virtual double now() = 0;
};

// The system's monotonic clock (std::chrono::steady_clock).
class SteadyPressClock final : public PressClock {
public:
    double now() override;
};

}  // namespace zorbelio
