// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal's motion: where it starts, that it only grows and brightens, and that it ends as
// the still reveal, at once when the host asks for less motion.
#include <gtest/gtest.h>

#include "reveal.h"

using namespace zorbelio;

TEST(Reveal, StartsSmallAndClearThenEndsAtRest) {
    const RevealFrame first = revealFrame(0);
    EXPECT_DOUBLE_EQ(first.scale, 0.6);
    EXPECT_DOUBLE_EQ(first.opacity, 0);
    EXPECT_EQ(revealFrame(-50), first);  // a clock a little behind the reveal
    EXPECT_FALSE(revealFrame(revealDuration - 1).atRest());
    EXPECT_TRUE(revealFrame(revealDuration).atRest());
    EXPECT_TRUE(revealFrame(10 * revealDuration).atRest());
    EXPECT_EQ(revealFrame(revealDuration), RevealFrame{});
}

TEST(Reveal, GrowsAndBrightensEveryFrameFasterAtFirst) {
    RevealFrame before = revealFrame(0);
    double firstStep = 0;
    double lastStep = 0;
    for (int ms = 16; ms <= revealDuration; ms += 16) {
        const RevealFrame now = revealFrame(ms);
        EXPECT_GT(now.scale, before.scale) << ms << " ms";
        EXPECT_GT(now.opacity, before.opacity) << ms << " ms";
        EXPECT_LE(now.scale, 1);
        EXPECT_LE(now.opacity, 1);
        (firstStep == 0 ? firstStep : lastStep) = now.scale - before.scale;
        before = now;
    }
    EXPECT_GT(firstStep, 10 * lastStep);  // eased out: it settles rather than stops
    // Halfway, most of the way there, and still visibly smaller.
    const RevealFrame half = revealFrame(revealDuration / 2.0);
    EXPECT_NEAR(half.scale, 0.95, 0.001);
    EXPECT_NEAR(half.opacity, 0.875, 0.001);
}

// The running rule both faces step: the first frame at once, frames until at rest, none once
// the symbol goes, and a new reveal starting over from its own moment.
TEST(RevealClock, RunsFromTheFirstFrameUntilAtRestOrStopped) {
    RevealClock clock;
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.start(1000, Motion::full), revealFrame(0));
    EXPECT_TRUE(clock.running());
    EXPECT_EQ(clock.step(1000 + 300), revealFrame(300));
    EXPECT_TRUE(clock.running());
    EXPECT_TRUE(clock.step(1000 + revealDuration).atRest());
    EXPECT_FALSE(clock.running());
    EXPECT_TRUE(clock.step(5000).atRest());  // a frame asked for before it stopped

    EXPECT_EQ(clock.start(8000, Motion::full), revealFrame(0));
    clock.stop();  // the symbol goes mid-motion
    EXPECT_FALSE(clock.running());
    EXPECT_TRUE(clock.step(8100).atRest());

    EXPECT_TRUE(clock.start(9000, Motion::reduced).atRest());
    EXPECT_FALSE(clock.running());
}

TEST(Reveal, LessMotionShowsTheEndAtOnce) {
    for (const double ms : {-1.0, 0.0, 100.0, double{revealDuration}}) {
        EXPECT_TRUE(revealFrame(ms, Motion::reduced).atRest()) << ms << " ms";
    }
}
