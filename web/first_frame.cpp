// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame: a screen that only records what the sequencer's start shows.
#include "first_frame.h"

#include "step_sequencer.h"

namespace zorbelio::page {

namespace {

// What the sequencer's start shows: the first frame is its own, recorded.
class StartScreen final : public Screen {
public:
    using Screen::Screen;

protected:
    void showChange(Part /*part*/) override {}
};

}  // namespace

ScreenState firstFrame(Language language) {
    StartScreen start(language);
    StepSequencer(start).start();
    return start.state();
}

std::vector<std::string> firstFrameStrings(Language language) {
    const ScreenState first = firstFrame(language);
    return {first.title, first.message, first.spokenMessage, first.stepCaption, first.exitCaption};
}

}  // namespace zorbelio::page
