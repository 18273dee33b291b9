// SPDX-License-Identifier: GPL-3.0-or-later
// The core's rule of one press, one step (StepPresses in core/input.h), for the boot script,
// which keeps the presses of PROVACI made before the module is there: an object with the calls
// pressed(id, now), where id is the pressed button's element id (the control's name), and
// lastStep(), the time or null, as StepPresses' own starts. Given the step button's id
// (@STEP_BUTTON@) and the interval in milliseconds (@STEP_INTERVAL@), both the core's. As
// StepPresses', line for line; a test holds the two to the same answers
// (tests/web/step_presses_check.cpp). The page's writer puts it in without these lines.
((step, interval) => {
    let lastStep = null;
    return {
      pressed: (id, now) => {
        if (id !== step) return true;
        if (lastStep !== null && now >= lastStep && now - lastStep < interval) return false;
        lastStep = now;
        return true;
      },
      lastStep: () => lastStep,
    };
  })("@STEP_BUTTON@", @STEP_INTERVAL@)
