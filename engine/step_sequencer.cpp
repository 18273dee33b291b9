// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the trick: what each click shows, the deal at the start, the coin toss, the reveal.
#include "step_sequencer.h"

#include <cmath>
#include <utility>

namespace zorbelio {

StepSequencer::StepSequencer(DisplayPort& display, std::unique_ptr<RandomSource> random)
    : display_(display), random_(std::move(random)) {}

void StepSequencer::start() {
    display_.setBackground(colours::backgroundBlue);
    display_.setResultColour(colours::backgroundBlue);  // the empty result blends in
    step_ = steps::idle;
    display_.setMessage(texts::greeting);
}

void StepSequencer::advance() {
    ++step_;
    switch (step_) {
    case steps::thinkOfNumber: beginTurn(); break;
    case steps::addDigits: display_.setMessage(texts::addDigits); break;
    case steps::subtractSum: display_.setMessage(texts::subtractSum); break;
    case steps::lookUpSymbol:
        display_.setMessage(texts::lookUpSymbol);
        tossForSkip();
        break;
    case steps::concentrateHarder: display_.setMessage(texts::concentrateHarder); break;
    default: revealSecret(); break;
    }
}

void StepSequencer::beginTurn() {
    display_.setBackground(colours::backgroundBlue);
    display_.clearSurface();
    display_.setResultVisible(false);
    display_.setResultColour(colours::cyan);
    display_.setResultText("");
    dealTable(table_, *random_);
    display_.drawTable(table_);
    display_.setMessage(texts::thinkOfNumber);
    display_.setStepCaption(texts::doneCaption);
}

void StepSequencer::tossForSkip() {
    random_->reseed();
    // floor(2u + 1) in single precision. 2u is exact, so the sum rounds once whether or
    // not the compiler fuses it: no flag can change k.
    const float shifted = 2.0f * random_->nextUniform() + 1.0f;
    const auto k = static_cast<std::uint8_t>(std::floor(shifted));
    if (k == 1) step_ = steps::concentrateHarder;  // the next click reveals at once
}

void StepSequencer::revealSecret() {
    display_.setResultText(table_.secretSymbol);
    display_.clearSurface();
    display_.setMessage(texts::reveal);
    display_.setResultVisible(true);
    display_.setStepCaption(texts::againCaption);
    step_ = steps::idle;
    display_.setResultColour(colours::cyan);
}

}  // namespace zorbelio
