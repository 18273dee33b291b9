// SPDX-License-Identifier: GPL-3.0-or-later
// The core's held-key rule (HeldKey in core/input.h), for the boot script, which must keep it
// before the module is there: an object with the same three calls, pressed(key, repeat),
// released(key, repeat) and reset(), over the browser's names of the pressing keys
// (@PRESSING_KEYS@, the core's list). As HeldKey's, line for line; a test holds the two to
// the same answers (tests/web/held_key_check.cpp). The page's writer puts it in without these
// lines.
((pressing) => {
    let held = "";
    return {
      pressed: (key, repeat) => {
        if (!pressing.includes(key)) return true;
        if (repeat || key === held) return false;
        held = key;
        return true;
      },
      released: (key, repeat) => { if (!repeat && key === held) held = ""; },
      reset: () => { held = ""; },
    };
  })(@PRESSING_KEYS@)
