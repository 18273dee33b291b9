// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal's motion, the same on every face: from the moment the symbol shows, it grows
// from 60 % of its size to the whole while it fades in, easing out, over revealDuration; then
// it holds still. Only the symbol moves: the message and the caption change at once.
#pragma once

#include <cstdint>

namespace zorbelio {

// How long the symbol takes to appear, in milliseconds.
inline constexpr int revealDuration = 600;

// Whether the host asks for less motion (GNOME's "animations" off, a browser's
// prefers-reduced-motion): then the symbol is at its end at once.
enum class Motion : std::uint8_t { full, reduced };

// How the symbol is drawn at one moment: its size as a part of its designed size (about its
// centre, its box unchanged) and its opacity, each from 0 to 1.
struct RevealFrame {
    double scale = 1;
    double opacity = 1;

    // The symbol at rest, as a reveal without motion shows it.
    bool atRest() const { return scale == 1 && opacity == 1; }
    friend bool operator==(const RevealFrame&, const RevealFrame&) = default;
};

// The frame `elapsed` milliseconds after the symbol first showed; before 0 it is the first
// frame, from revealDuration on (or at once with less motion) the symbol at rest.
RevealFrame revealFrame(double elapsed, Motion motion = Motion::full);

// The reveal's running rule, which each face steps on a clock of its own (times in
// milliseconds, on any clock that only goes forward): the first frame at once when the symbol
// shows; motion only with full motion; running until the symbol is at rest or goes. A face
// asks for another frame while running() holds.
class RevealClock {
public:
    // The symbol begins to show at `now`: its first frame (at rest with less motion).
    RevealFrame start(double now, Motion motion);
    // The frame at `now`, and the symbol at rest from the end of its motion on.
    RevealFrame step(double now);
    // The symbol goes (or the face ends): at rest, not running.
    void stop() { running_ = false; }

    bool running() const { return running_; }

private:
    double started_ = 0;
    bool running_ = false;
};

}  // namespace zorbelio
