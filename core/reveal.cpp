// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal's curve: a cubic ease-out of the elapsed part of the motion.
#include "reveal.h"

#include <algorithm>

namespace zorbelio {

namespace {

constexpr double firstScale = 0.6;

}  // namespace

RevealFrame revealFrame(double elapsed, Motion motion) {
    if (motion == Motion::reduced || elapsed >= revealDuration) return {};
    const double part = std::clamp(elapsed / revealDuration, 0.0, 1.0);
    const double left = 1 - part;
    const double eased = 1 - left * left * left;  // fast at first, settling at the end
    return {.scale = firstScale + (1 - firstScale) * eased, .opacity = eased};
}

RevealFrame RevealClock::start(double now, Motion motion) {
    started_ = now;
    const RevealFrame first = revealFrame(0, motion);
    running_ = !first.atRest();
    return first;
}

RevealFrame RevealClock::step(double now) {
    if (!running_) return {};
    const RevealFrame frame = revealFrame(now - started_);
    running_ = !frame.atRest();
    return frame;
}

}  // namespace zorbelio
