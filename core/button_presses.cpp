// SPDX-License-Identifier: GPL-3.0-or-later
// A press, by the rule of presses, on the sequencer.
#include "button_presses.h"

namespace zorbelio {

bool ButtonPresses::press(Control button, double now) {
    if (!presses_.pressed(button, now)) return false;
    if (button == Control::exitButton) return true;
    if (button == Control::stepButton) sequencer_.advance();
    return false;
}

}  // namespace zorbelio
