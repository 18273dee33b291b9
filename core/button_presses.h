// SPDX-License-Identifier: GPL-3.0-or-later
// The presses of a face's buttons on the trick: the rule of one press, one step, between every
// press and the step sequencer.
#pragma once

#include <optional>

#include "design.h"
#include "input.h"
#include "step_sequencer.h"

namespace zorbelio {

// Every press of a face's two buttons, made in whatever way (the pointer, a touch, a key, a
// screen reader), at its time on the face's clock (milliseconds, as StepPresses has them): a
// press of the step button advances the sequencer one step, unless it comes too soon after the
// last step (StepPresses: a double click is one step); a press of the exit button is never held
// back, and the face ends on it. A face calls it from its buttons' events and applies the end.
class ButtonPresses {
public:
    // `sequencer` must outlive it. `lastStep`: the time of the press that last changed the step,
    // if one did before (the page's first script hands its own over as the module takes over).
    explicit ButtonPresses(StepSequencer& sequencer, std::optional<double> lastStep = std::nullopt)
        : sequencer_(sequencer), presses_(lastStep) {}

    // A press of `button` at `now`: true if the face is to end (a press of the exit button).
    bool press(Control button, double now);
    // A pick in the greeting's choice of language at `now`, which changes the screen as a step
    // does but advances nothing: true if it is to act. The second click of a double click (which
    // may land on another name once the choice is mirrored) is no second pick.
    bool pick(double now) { return presses_.pressed(Control::stepButton, now); }

private:
    StepSequencer& sequencer_;
    StepPresses presses_;
};

}  // namespace zorbelio
