// SPDX-License-Identifier: GPL-3.0-or-later
// The core's rules' scripts, given the core's data.
#include "rule_scripts.h"

#include "design.h"
#include "input.h"
#include "template_files.h"

namespace zorbelio::page {

bool heldKeyScript(const std::string& sources, std::string& text) {
    return readScript(sources + "/held_key.js", text) &&
           fill(text, {{"@PRESSING_KEYS@", browserPressingKeys()}}, "held_key.js");
}

bool stepPressesScript(const std::string& sources, std::string& text) {
    return readScript(sources + "/step_presses.js", text) &&
           fill(text,
                {{"@STEP_BUTTON@", design::control(Control::stepButton).name},
                 {"@STEP_INTERVAL@", std::to_string(stepPressInterval)}},
                "step_presses.js");
}

}  // namespace zorbelio::page
