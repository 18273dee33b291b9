// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts of web/site/ that run a core rule in the page before the module is there, each
// read from SITE_SOURCES and given the core's data, as the page's writer puts them in (and the
// tests that hold them to the core's own answers evaluate them): JavaScript expressions. Each
// says what went wrong on stderr and returns false, which fails the build.
#pragma once

#include <string>

namespace zorbelio::page {

// held_key.js, given the browser's pressing keys: HeldKey's rule (core/input.h).
bool heldKeyScript(const std::string& sources, std::string& text);

// step_presses.js, given the step button's id and the interval: StepPresses' rule.
bool stepPressesScript(const std::string& sources, std::string& text);

}  // namespace zorbelio::page
