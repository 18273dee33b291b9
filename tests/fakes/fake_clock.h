// SPDX-License-Identifier: GPL-3.0-or-later
// A PressClock that moves on by `pace` milliseconds at every reading (a player's pace between
// presses), and as far as the test moves it.
#pragma once

#include "input.h"

namespace zorbelio::fakes {

class FakeClock final : public PressClock {
public:
    explicit FakeClock(double pace = 0) : pace(pace) {}

    double now() override {
        time += pace;
        return time;
    }
    void advance(double milliseconds) { time += milliseconds; }

    double pace;  // the milliseconds from one reading to the next
    double time = 0;
};

}  // namespace zorbelio::fakes
