// SPDX-License-Identifier: GPL-3.0-or-later
// Every control's box and font for a window, and the table's cells: on the canvas and on the
// grid that lies over it, at the same places.
#include <gtest/gtest.h>

#include <string>

#include "layout.h"

using namespace zorbelio;

namespace {

struct LayoutCase {
    const char* name;
    Size window;
    Viewport::Start start;
    Rect stepButton;
    int messagePixels;
    Rect table;
    Rect cell54;  // in the window
    int focusWidth;
};

class LayoutOfAWindow : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(LayoutOfAWindow, PlacesEveryControlAndCell) {
    const LayoutCase& c = GetParam();
    Viewport viewport(c.start);
    viewport.setWindowSize(c.window);
    const Layout layout(viewport);
    EXPECT_EQ(layout.box(Control::stepButton), c.stepButton);
    EXPECT_EQ(layout.place(Control::message).fontPixels, c.messagePixels);
    EXPECT_EQ(layout.box(Control::table), c.table);
    EXPECT_EQ(layout.cell(54), c.cell54);
    // The canvas and the grid lie on the table's box: a cell there is the same cell.
    const Rect inTable = layout.cellInTable(54);
    EXPECT_EQ((Point{.x = inTable.x + c.table.x, .y = inTable.y + c.table.y}), c.cell54.topLeft());
    const Point drawn = layout.drawnInTable(design::cellBox(54).topLeft());
    EXPECT_EQ(drawn, inTable.topLeft());
    EXPECT_EQ(layout.focusWidth(), c.focusWidth);
}

const LayoutCase layoutCases[] = {
    {"asDesigned",
     {800, 600},
     Viewport::Start::design,
     {645, 520, 123, 32},
     21,
     {0, 0, 620, 530},
     {0, 270, 100, 30},
     3},
    {"largerKeepsTheCorner",
     {1280, 800},
     Viewport::Start::design,
     {645, 520, 123, 32},
     21,
     {0, 0, 620, 530},
     {0, 270, 100, 30},
     3},
    // Fitted and centred: 1.333 times over, 107 pixels in.
    {"fittedTo1280x800",
     {1280, 800},
     Viewport::Start::fit,
     {967, 693, 164, 43},
     28,
     {107, 0, 827, 707},
     {107, 360, 133, 40},
     4},
    {"aPhoneUpright", {360, 640}, Viewport::Start::fit, {290, 419, 56, 14}, 9, {0, 185, 279, 239}, {0, 307, 45, 13}, 2},
};

INSTANTIATE_TEST_SUITE_P(Windows, LayoutOfAWindow, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, EveryControlHasItsDesignedFontAndName) {
    for (const design::ControlDesign& control : design::controls) {
        EXPECT_EQ(&design::control(control.control), &control) << control.name;
    }
    EXPECT_STREQ(design::control(Control::message).name, "Label1");
    EXPECT_STREQ(design::control(Control::address).face, "Verdana");
    EXPECT_TRUE(design::control(Control::address).italic);
    EXPECT_TRUE(design::control(Control::address).sizedToText);
}
