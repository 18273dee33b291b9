// SPDX-License-Identifier: GPL-3.0-or-later
// A dealt table's display list as the faces paint it: every text at its cell's corner, its
// weight as the arrangement draws it, and the same texts font by font.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "layout.h"
#include "painting.h"
#include "recording_screen.h"
#include "scripted_random.h"
#include "step_sequencer.h"

using namespace zorbelio;

TEST(Painting, EveryTextAtItsCornerInTheListsOrderAndFontByFont) {
    fakes::RecordingScreen screen;
    StepSequencer sequencer(screen, std::make_unique<fakes::ScriptedRandom>());
    sequencer.start();
    sequencer.advance();  // a table: each cell's number, then its symbol
    const DisplayList& drawing = screen.state().drawing;
    ASSERT_EQ(drawing.items().size(), 200u);
    struct Case {
        const char* name;
        Size window;
        Viewport::Start start;
        bool symbolsBold;  // the packed table draws its pictographs at their regular weight
    };
    for (const Case& c : {Case{"the design", {800, 600}, Viewport::Start::design, true},
                          Case{"a phone", {360, 640}, Viewport::Start::fit, false}}) {
        SCOPED_TRACE(c.name);
        Viewport viewport(c.start);
        viewport.setWindowSize(c.window);
        const Layout layout(viewport);
        const Painting painting(drawing, layout);
        EXPECT_EQ(painting.pixels(), layout.drawingPixels());
        ASSERT_EQ(painting.texts().size(), drawing.items().size());
        for (std::size_t k = 0; k < drawing.items().size(); ++k) {
            const DrawnText& item = drawing.items()[k];
            EXPECT_EQ(painting.texts()[k].corner, layout.drawnInTable(item.position)) << k;
            EXPECT_EQ(painting.texts()[k].bold, item.symbol ? c.symbolsBold : true) << k;
        }
        // The numbers' font first, as the first text; each font's texts in the list's order.
        ASSERT_EQ(painting.fonts().size(), 2u);
        const Painting::Font& numbers = painting.fonts()[0];
        const Painting::Font& symbols = painting.fonts()[1];
        EXPECT_EQ(numbers.face, design::arial);
        EXPECT_TRUE(numbers.bold);
        EXPECT_EQ(symbols.face, design::wingdings);
        EXPECT_EQ(symbols.bold, c.symbolsBold);
        ASSERT_EQ(numbers.texts.size(), 100u);
        ASSERT_EQ(symbols.texts.size(), 100u);
        for (std::size_t n = 0; n < 100; ++n) {
            EXPECT_EQ(numbers.texts[n], 2 * n);
            EXPECT_EQ(symbols.texts[n], 2 * n + 1);
        }
    }
    // No table, nothing to paint.
    Viewport viewport;
    viewport.setWindowSize({800, 600});
    const Painting empty(DisplayList{}, Layout(viewport));
    EXPECT_TRUE(empty.texts().empty());
    EXPECT_TRUE(empty.fonts().empty());
}
