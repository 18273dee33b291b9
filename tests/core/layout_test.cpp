// SPDX-License-Identifier: GPL-3.0-or-later
// Every control's box and font for a window, and the table's cells: on the canvas and on the
// grid that lies over it, at the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "fonts.h"
#include "layout.h"
#include "name_widths.h"

using namespace zorbelio;

namespace {

// One window and the geometry expected for it. All rectangles are in window pixels, cell54
// included, so it already contains the offset of the table within the window.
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

// The fixture holds no state: it only carries the case, and each test builds its own Viewport and
// Layout.
class LayoutOfAWindow : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

// Checks one absolute expectation per kind of result, then ties the three ways of locating a cell
// together: in the window, in the table, and as a drawn design point.
TEST_P(LayoutOfAWindow, PlacesEveryControlAndCell) {
    const LayoutCase& c = GetParam();
    Viewport viewport(c.start);
    // The window's size is set before the Layout is built from the viewport, so that the layout is
    // worked out for this window.
    viewport.setWindowSize(c.window);
    const Layout layout(viewport);
    EXPECT_EQ(layout.box(Control::stepButton), c.stepButton);
    EXPECT_EQ(layout.place(Control::message).fontPixels, c.messagePixels);
    EXPECT_EQ(layout.box(Control::table), c.table);
    EXPECT_EQ(layout.cell(54), c.cell54);
    // The canvas and the grid lie on the table's box: a cell there is the same cell.
    const Rect inTable = layout.cellInTable(54);
    // Adding the table's corner to the cell's place in the table must give its place in the
    // window. In the fitted case the table starts at (107, 0) and cell 54 at (107, 360), so
    // inTable has to start at (0, 360).
    EXPECT_EQ((Point{.x = inTable.x + c.table.x, .y = inTable.y + c.table.y}), c.cell54.topLeft());
    const Point drawn = layout.drawnInTable(design::cellBox(54).topLeft());
    EXPECT_EQ(drawn, inTable.topLeft());
    EXPECT_EQ(layout.focusWidth(), c.focusWidth);
}

// The fitted numbers follow from the scale 800 / 600 = 1.333, the smaller of the two ratios. The
// design is then 1066.67 wide, which leaves 213.33, half of it on each side: 107. The step
// button's left edge is 645 × 1.333 + 106.67 = 966.67, so 967; the table's width is 620 × 1.333 =
// 826.67, so 827; the font is 21 × 1.333 = 28.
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
};

// The case's name becomes part of the test's name, so it must be unique in the array and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutOfAWindow, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, EveryControlHasItsDesignedFontAndName) {
    for (const design::ControlDesign& control : design::controls) {
        // Addresses are compared, not contents: the lookup must return the very entry of the
        // array. Two entries for the same control would fail here too, since the lookup can return
        // only one of them.
        EXPECT_EQ(&design::control(control.control), &control) << control.name;
    }
    EXPECT_STREQ(design::control(Control::message).name, "Label1");
    EXPECT_STREQ(design::control(Control::address).face, "Verdana");
    EXPECT_TRUE(design::control(Control::address).italic);
    EXPECT_TRUE(design::control(Control::address).sizedToText);
}

namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at x =
// 10 and another starting at x = 10 pass.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges may coincide, so a rectangle is inside itself. An empty one can pass as well, which is why
// the compact test also asks for a height above 0.
bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A window and the arrangement it must get. The rule for upright windows defaults to underDesign,
// so a case names it only to ask for whenTaller.
struct CompactCase {
    Size window;
    Layout::Arrangement arrangement;
    Layout::Upright upright = Layout::Upright::underDesign;
};

class CompactLayout : public ::testing::TestWithParam<CompactCase> {};

void expectTheChoiceFits(const Layout& layout, const Layout& mirrored, Size window) {
    const Layout::LanguageChoice choice = layout.languageChoice();
    const Rect table = layout.box(Control::table);
    ASSERT_EQ(choice.items.size(), languages.size());
    EXPECT_GE(choice.fontPixels, 12);
    EXPECT_LE(choice.fontPixels, std::max(layout.place(Control::message).fontPixels, 12));
    // Only the smallest phones' boxes are too small for it: there it scrolls, at the legible
    // minimum, from the box's top, and no wider than the box.
    const bool smallest = std::min(window.width, window.height) < 360;
    EXPECT_EQ(choice.scrolls, smallest) << table.width << "x" << table.height;
    EXPECT_EQ(choice.room, table);
    if (choice.scrolls) {
        EXPECT_EQ(choice.fontPixels, 12);
        EXPECT_EQ(choice.items[0].box.y, table.y);
    }
    for (std::size_t i = 0; i < choice.items.size(); ++i) {
        const Layout::ChoiceItem& item = choice.items[i];
        EXPECT_EQ(item.language, languages.at(i).language);
        if (choice.scrolls) {
            EXPECT_TRUE(item.box.x >= table.x && item.box.x + item.box.width <= table.x + table.width);
        } else {
            EXPECT_TRUE(inside(table, item.box)) << languages.at(i).code;
        }
        EXPECT_GE(item.box.width, design::fingerTarget);
        EXPECT_GE(item.box.height, design::fingerTarget);
        // Each line of its name inside its box, with half an em each side.
        const NameWidth& width = nameWidth(item.language);
        const bool broken = item.label.find('\n') != std::string::npos;
        EXPECT_LE((broken ? width.widestWordEm : width.wholeEm) * choice.fontPixels,
                  item.box.width - choice.fontPixels + 1e-6)
            << languages.at(i).code;
        for (std::size_t j = i + 1; j < choice.items.size(); ++j) {
            const Rect& a = item.box;
            const Rect& b = choice.items[j].box;
            const int apart = std::max(
                {b.x - (a.x + a.width), a.x - (b.x + b.width), b.y - (a.y + a.height), a.y - (b.y + b.height)});
            EXPECT_GE(apart, Layout::choiceGap) << languages.at(i).code << " " << languages.at(j).code;
        }
    }
    // Mirrored: the same boxes, each on the other side of the window.
    const Layout::LanguageChoice turned = mirrored.languageChoice();
    ASSERT_EQ(turned.items.size(), choice.items.size());
    EXPECT_EQ(turned.fontPixels, choice.fontPixels);
    const Rect turnedTable = mirrored.box(Control::table);
    EXPECT_EQ(turnedTable.x, window.width - table.x - table.width);
    for (std::size_t i = 0; i < choice.items.size(); ++i) {
        const Rect& a = choice.items[i].box;
        const Rect& b = turned.items[i].box;
        EXPECT_LE(std::abs(b.x + b.width / 2 - (window.width - a.x - a.width / 2)), 2) << languages.at(i).code;
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(turned.items[i].label, choice.items[i].label);
    }
    EXPECT_GT(turned.items[0].box.x, turned.items[1].box.x);
}

}  // namespace

// Every phone and tablet size, upright and turned, and small desktop windows: legible, easy to
// tap, nothing overlapping, nothing off the window.
TEST_P(CompactLayout, IsLegibleAndEasyToTap) {
    const CompactCase& c = GetParam();
    Viewport viewport(Viewport::Start::fit);
    viewport.setWindowSize(c.window);
    const Layout layout(viewport, {}, c.upright);
    ASSERT_EQ(layout.arrangement(), c.arrangement);
    ASSERT_EQ(Layout::arrangementFor(c.window, c.upright), c.arrangement);
    const bool small = std::min(c.window.width, c.window.height) < 360;
    const Layout::Placement message = layout.place(Control::message);
    const Layout::Placement step = layout.place(Control::stepButton);
    const Layout::Placement exit = layout.place(Control::exitButton);
    const Layout::Placement address = layout.place(Control::address);
    const Layout::Placement result = layout.place(Control::result);
    EXPECT_GE(message.fontPixels, small ? 14 : 16);
    EXPECT_GE(step.fontPixels, small ? 14 : 16);
    EXPECT_EQ(exit.fontPixels, step.fontPixels);
    EXPECT_GE(address.fontPixels, small ? 11 : 12);
    // The table's type gives way a little on the smallest phones, whose height keeps its rows
    // apart.
    EXPECT_GE(layout.drawingPixels(), small ? 11 : 14);
    EXPECT_GE(result.fontPixels, 2 * message.fontPixels);
    for (const Rect& button : {step.box, exit.box}) {
        EXPECT_GE(button.width, small ? 44 : 48);
        EXPECT_GE(button.height, small ? 44 : 48);
    }
    const int apart = std::max(exit.box.x - (step.box.x + step.box.width), exit.box.y - (step.box.y + step.box.height));
    EXPECT_GE(apart, 8);
    const Rect window{.x = 0, .y = 0, .width = c.window.width, .height = c.window.height};
    const Rect table = layout.box(Control::table);
    const Rect boxes[] = {table, message.box, step.box, exit.box, address.box};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        EXPECT_TRUE(inside(window, boxes[i])) << design::controls.at(i).name;
        EXPECT_GT(boxes[i].height, 0) << design::controls.at(i).name;
        for (std::size_t j = i + 1; j < std::size(boxes); ++j)
            EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " " << j;
    }
    // Room for the longest message, six lines in every language at every compact width (7.3
    // times the font by Qt's metrics), and a line more.
    EXPECT_GE(message.box.height, (7.3 + 1.25) * message.fontPixels);
    // The table's cells: within the table, alike in size, row by row, and the result within it.
    EXPECT_TRUE(inside(table, layout.cell(0)));
    EXPECT_TRUE(inside(table, layout.cell(99)));
    EXPECT_EQ(layout.cell(54).x, layout.cell(0).x);
    EXPECT_GT(layout.cell(6).y, layout.cell(0).y);
    EXPECT_LE(std::abs(layout.cell(9).width - layout.cell(27).width), 1);
    EXPECT_TRUE(inside(table, result.box));
}

// The underDesign cases are all narrower than 800 or lower than 600. Three of them sit one pixel
// under the limit: 799x599 in both directions, 1280x599 in height alone and 799x1000 in width
// alone.
const CompactCase compactCases[] = {
    {{320, 480}, Layout::Arrangement::upright},
    {{480, 320}, Layout::Arrangement::lying},
    {{360, 640}, Layout::Arrangement::upright},
    {{640, 360}, Layout::Arrangement::lying},
    {{360, 780}, Layout::Arrangement::upright},
    {{780, 360}, Layout::Arrangement::lying},
    {{390, 844}, Layout::Arrangement::upright},
    {{844, 390}, Layout::Arrangement::lying},
    {{412, 915}, Layout::Arrangement::upright},
    {{915, 412}, Layout::Arrangement::lying},
    {{768, 1024}, Layout::Arrangement::upright},
    {{360, 720}, Layout::Arrangement::upright},
    {{720, 360}, Layout::Arrangement::lying},
    {{640, 480}, Layout::Arrangement::lying},
    {{799, 599}, Layout::Arrangement::lying},
    {{1280, 599}, Layout::Arrangement::lying},
    {{799, 1000}, Layout::Arrangement::upright},
    // Tablets held upright in a browser: the upright arrangement, whatever their width.
    {{820, 1180}, Layout::Arrangement::upright, Layout::Upright::whenTaller},
    {{834, 1194}, Layout::Arrangement::upright, Layout::Upright::whenTaller},
    {{800, 1280}, Layout::Arrangement::upright, Layout::Upright::whenTaller},
    {{1024, 1366}, Layout::Arrangement::upright, Layout::Upright::whenTaller},
    {{1080, 1920}, Layout::Arrangement::upright, Layout::Upright::whenTaller},
    {{768, 1024}, Layout::Arrangement::upright, Layout::Upright::whenTaller},
    {{844, 390}, Layout::Arrangement::lying, Layout::Upright::whenTaller},
    {{799, 599}, Layout::Arrangement::lying, Layout::Upright::whenTaller},
};

// The packed table's texts never touch: between the ink of any pictograph and that of any in the
// row above or below, of the next column's number, and between a number and its own pictograph,
// at least 2 pixels and 8 % of the font as the faces draw it; the last column's ink inside the
// table. The revealed symbol fills the room the table leaves: centred in the table's box, its
// font at least 60 % of the box's shorter side, the widest pictograph and the symbol face's
// line inside the box with a margin.
TEST_P(CompactLayout, KeepsEveryTextsInkApartAndTheRevealLarge) {
    const CompactCase& c = GetParam();
    Viewport viewport(Viewport::Start::fit);
    viewport.setWindowSize(c.window);
    const Layout layout(viewport, {}, c.upright);
    const double font = layout.drawingPixels();
    const double least = std::max(2.0, 0.08 * font);
    const auto at = [&layout](int n, int x) {
        const Rect cell = design::cellBox(n);
        return layout.drawnInTable({.x = cell.x + x, .y = cell.y});
    };
    double closestRows = 1e9;
    double closestColumns = 1e9;
    double closestInCell = 1e9;
    for (int n = 0; n < tableSize; ++n) {
        const Point number = at(n, 0);
        const Point symbol = at(n, design::symbolOffset);
        closestInCell = std::min(closestInCell, symbol.x - (number.x + numberWidthEm * font));
        if (n + design::columns < tableSize) {
            const Point below = at(n + design::columns, design::symbolOffset);
            closestRows = std::min(closestRows,
                                   (below.y + pictographInkTopEm * font) - (symbol.y + pictographInkBottomEm * font));
        }
        if (n % design::columns + 1 < design::columns && n + 1 < tableSize) {
            const Point next = at(n + 1, 0);
            closestColumns =
                std::min(closestColumns, (next.x + numberLeadEm * font) - (symbol.x + pictographWidthEm * font));
        }
    }
    const Rect table = layout.box(Control::table);
    EXPECT_GE(closestRows, least) << "font " << font;
    EXPECT_GE(closestColumns, least) << "font " << font;
    EXPECT_GE(closestInCell, least) << "font " << font;
    EXPECT_LE(at(5, design::symbolOffset).x + pictographWidthEm * font, table.width);
    EXPECT_LE(at(96, 0).y + pictographInkBottomEm * font, table.height);

    ASSERT_TRUE(layout.resultCentred());
    const Layout::Placement result = layout.place(Control::result);
    EXPECT_EQ(result.box, table);
    const int shorter = std::min(table.width, table.height);
    EXPECT_GE(result.fontPixels, 0.6 * shorter) << "box " << table.width << "x" << table.height;
    const double margin = 8;
    EXPECT_LE(pictographWidthEm * result.fontPixels + 2 * margin, table.width);
    EXPECT_LE(pictographLineEm * result.fontPixels + 2 * margin, table.height);
}

// The design keeps its revealed symbol where it had it, sized to its symbol.
TEST(Layout, TheDesignsRevealStaysAsDesigned) {
    for (const Viewport::Start start : {Viewport::Start::design, Viewport::Start::fit}) {
        Viewport viewport(start);
        viewport.setWindowSize({800, 600});
        const Layout layout(viewport);
        EXPECT_FALSE(layout.resultCentred());
        EXPECT_EQ(layout.place(Control::result).box, design::result);
        EXPECT_EQ(layout.place(Control::result).fontPixels, design::resultPixels);
    }
}

// The greeting's choice of language, in the table's place: every language, each a finger's
// target or more, 8 pixels apart, inside the table's box, its type the message's where there is
// room; mirrored for a language written right to left, the first language at the top right.
TEST_P(CompactLayout, OffersEveryLanguageInTheTablesPlace) {
    const CompactCase& c = GetParam();
    Viewport viewport(Viewport::Start::fit);
    viewport.setWindowSize(c.window);
    const Layout layout(viewport, {}, c.upright);
    const Layout mirrored(viewport, {}, c.upright, Layout::Direction::rightToLeft);
    expectTheChoiceFits(layout, mirrored, c.window);
}

// Some sizes, such as 768x1024, are listed under both rules; the suffix keeps their test names
// distinct.
INSTANTIATE_TEST_SUITE_P(Windows, CompactLayout, ::testing::ValuesIn(compactCases), [](const auto& info) {
    return std::to_string(info.param.window.width) + "x" + std::to_string(info.param.window.height) +
           (info.param.upright == Layout::Upright::whenTaller ? "_page" : "");
});

// The design, at its own pixels and fitted, mirrored for a language written right to left: each
// control on the other side, the choice of language inside the table's place at the message's
// type.
TEST(Layout, TheDesignMirroredAndItsChoiceOfLanguage) {
    for (const Size window : {Size{800, 600}, Size{1280, 800}, Size{1920, 1080}, Size{3840, 2160}}) {
        for (const Viewport::Start start : {Viewport::Start::design, Viewport::Start::fit}) {
            Viewport viewport(start);
            viewport.setWindowSize(window);
            const Layout layout(viewport);
            const Layout mirrored(viewport, {}, Layout::Upright::underDesign, Layout::Direction::rightToLeft);
            ASSERT_EQ(layout.arrangement(), Layout::Arrangement::designed);
            for (const design::ControlDesign& control : design::controls) {
                const Rect a = layout.box(control.control);
                const Rect b = mirrored.box(control.control);
                EXPECT_LE(std::abs(b.x - (window.width - a.x - a.width)), 1) << control.name << " " << window.width;
                EXPECT_EQ(b.y, a.y) << control.name;
                EXPECT_EQ(b.width, a.width) << control.name;
            }
            // The table's cells from the left, as the numbers are printed, where the design's
            // columns are mirrored: as far from the message as they are unmirrored, inside the
            // table's moved box.
            const Rect table = mirrored.box(Control::table);
            const Rect last = mirrored.cell(5);
            EXPECT_LE(std::abs(last.x + last.width - (window.width - layout.cell(0).x)), 1) << window.width;
            EXPECT_LT(mirrored.cell(0).x, last.x);
            const Rect message = mirrored.box(Control::message);
            EXPECT_EQ(mirrored.cell(0).x - (message.x + message.width),
                      layout.box(Control::message).x - (layout.cell(5).x + layout.cell(5).width))
                << window.width;
            EXPECT_GE(mirrored.cell(0).x, table.x);
            EXPECT_LE(last.x + last.width, table.x + table.width);
            expectTheChoiceFits(layout, mirrored, window);
            EXPECT_EQ(layout.languageChoice().fontPixels, layout.place(Control::message).fontPixels);
        }
    }
}

// A window at least the design's size keeps the design on the desktop however it is held;
// in a browser only when it is wider than tall. On a tablet upright the page's texts and
// buttons grow with its width, and its table fills the width.
TEST(Layout, TabletsUprightGetTheUprightArrangementInABrowserOnly) {
    using A = Layout::Arrangement;
    using U = Layout::Upright;
    // The square 800x800 marks the boundary: not wider than tall, it counts as upright under
    // whenTaller, while 801x800 below is already designed.
    for (const Size tablet : {Size{820, 1180}, Size{1024, 1366}, Size{800, 800}}) {
        EXPECT_EQ(Layout::arrangementFor(tablet, U::underDesign), A::designed) << tablet.width;
        EXPECT_EQ(Layout::arrangementFor(tablet, U::whenTaller), A::upright) << tablet.width;
    }
    for (const Size wide : {Size{1280, 800}, Size{1366, 1024}, Size{801, 800}}) {
        EXPECT_EQ(Layout::arrangementFor(wide, U::whenTaller), A::designed) << wide.width;
    }
    Viewport largeTablet(Viewport::Start::fit);
    largeTablet.setWindowSize({1024, 1366});
    Viewport smallTablet(Viewport::Start::fit);
    smallTablet.setWindowSize({768, 1024});
    const Layout large(largeTablet, {}, U::whenTaller);
    const Layout small(smallTablet, {}, U::whenTaller);
    // Text and buttons may be equal on the two tablets, which leaves room for an upper limit on
    // their size; the table and its drawing must be strictly larger.
    EXPECT_GE(large.place(Control::message).fontPixels, small.place(Control::message).fontPixels);
    EXPECT_GE(large.place(Control::stepButton).box.height, small.place(Control::stepButton).box.height);
    EXPECT_GT(large.box(Control::table).width, small.box(Control::table).width);
    EXPECT_GT(large.drawingPixels(), small.drawingPixels());
}

// The fitted design's formulas, which the page's stylesheet prints, against the Viewport's own
// mapping at its fit, edge by edge, for windows of many shapes.
TEST(Layout, TheFittedDesignsFormulasMapItAsTheViewportDoes) {
    // No window is smaller than 800x600, so even 1000x3000 keeps the design under the default
    // rule. The shapes cover both limits of the fit: width for 1000x3000 (1000 / 800 = 1.25),
    // height for 2560x1080 (1080 / 600 = 1.8).
    for (const Size window : {Size{800, 600}, Size{801, 601}, Size{1280, 800}, Size{1366, 768}, Size{1920, 1080},
                              Size{2560, 1080}, Size{1000, 3000}, Size{3840, 2160}, Size{1234, 987}}) {
        Viewport viewport(Viewport::Start::fit);
        viewport.setWindowSize(window);
        ASSERT_TRUE(viewport.fitted());
        const Layout layout(viewport);
        ASSERT_EQ(layout.arrangement(), Layout::Arrangement::designed) << window.width << "x" << window.height;
        for (const design::ControlDesign& control : design::controls) {
            const Layout::Placement placed = layout.place(control.control);
            // Equality is exact, without a pixel of tolerance, so the formulas must round each
            // edge just as the viewport does.
            EXPECT_EQ(placed.box, viewport.map(control.box))
                << control.name << " at " << window.width << "x" << window.height;
            EXPECT_EQ(placed.fontPixels, viewport.pixels(control.pixels)) << control.name;
        }
        for (int n = 0; n < tableSize; ++n) EXPECT_EQ(layout.cell(n), viewport.map(design::cellBox(n))) << n;
        // The table's corner is the design's origin. Both points are mapped to window pixels
        // before the subtraction, so the expected value includes the rounding of each.
        const Point drawn = viewport.map(Point{.x = 50, .y = 270});
        const Point table = viewport.map(Point{});
        EXPECT_EQ(layout.drawnInTable({.x = 50, .y = 270}), (Point{.x = drawn.x - table.x, .y = drawn.y - table.y}));
        EXPECT_EQ(layout.focusWidth(), design::focusFrameWidth(viewport.pixels(design::focusWidth)));
        EXPECT_DOUBLE_EQ(layout.tableUnit(), viewport.scale());
    }
    // Zoomed, or at its own size in a larger window, the design is the Viewport's to map.
    Viewport own;
    own.setWindowSize({1920, 1080});
    EXPECT_FALSE(own.fitted());
    EXPECT_EQ(Layout(own).box(Control::stepButton), own.map(design::control(Control::stepButton).box));
}

// A Length is kept as a formula, which value() works out for given metrics and css() writes as
// text; checking both on the same objects keeps the program's numbers and the stylesheet's in
// step.
TEST(Length, WorksOutAndWritesTheSameFormula) {
    const Length width = Length::windowWidth();
    const Length shorter = min(width, Length::windowHeight());
    const Length text = clamp(rounded(shorter / 22.5), 14, 28);
    const Length inset = Length::inset(Length::Side::left) + 8;
    const WindowMetrics phone{.width = 360, .height = 640, .insetLeft = 12};
    // 360 / 22.5 is exactly 16. Below, 320 / 22.5 = 14.2 rounds to 14, and 768 / 22.5 = 34.1 is
    // held at the upper bound of 28.
    EXPECT_EQ(text.value(phone), 16);
    EXPECT_EQ(text.value({.width = 320, .height = 480}), 14);
    EXPECT_EQ(text.value({.width = 1024, .height = 768}), 28);
    EXPECT_EQ(inset.value(phone), 20);
    EXPECT_EQ(rounded(Length(2.5)).value({}), 3);  // halves up, as CSS round() does
    EXPECT_EQ((width * 0.5 - 10).value(phone), 170);
    EXPECT_EQ(text.css(), "max(14px, min(round((min(100vw, 100vh) / 22.5), 1px), 28px))");
    // With false the formula is written without round(), so it can give a fraction: a shorter side
    // of 390 makes 17.33px instead of 17px.
    EXPECT_EQ(text.css(false), "max(14px, min((min(100vw, 100vh) / 22.5), 28px))");
    // A bare sum needs calc() around it in CSS, whereas the formula above is already inside max().
    EXPECT_EQ(inset.css(), "calc(env(safe-area-inset-left, 0px) + 8px)");
}

// A control sized to its text keeps its box's top-left corner, or its top-right one mirrored,
// however wide its text; any other stands at its box's left edge. The lengths the stylesheet
// prints come to the same pixels as the faces' own.
TEST(Layout, AControlSizedToItsTextKeepsItsBoxsCorner) {
    struct Case {
        bool sizedToText;
        bool mirrored;
        bool fromRight;
        int distance;
    };
    // A box 100 pixels wide, 300 from the left of a window 800 wide.
    const Case cases[] = {
        {true, false, false, 300}, {true, true, true, 400}, {false, false, false, 300}, {false, true, false, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sized to its text " << c.sizedToText << ", mirrored " << c.mirrored);
        const Layout::Across<int> across = Layout::across(300, 100, 800, c.sizedToText, c.mirrored);
        EXPECT_EQ(across.fromRight, c.fromRight);
        EXPECT_EQ(across.distance, c.distance);
        const Layout::Across<Length> formula =
            Layout::across(Length(300), Length(100), Length::windowWidth(), c.sizedToText, c.mirrored);
        EXPECT_EQ(formula.fromRight, c.fromRight);
        EXPECT_EQ(formula.distance.value({.width = 800, .height = 600}), c.distance);
    }
    // The revealed symbol is sized to its symbol where the design shows it, and to its box where
    // it is centred in it.
    EXPECT_TRUE(Layout::sizedToText(Control::result, false));
    EXPECT_FALSE(Layout::sizedToText(Control::result, true));
    EXPECT_TRUE(Layout::sizedToText(Control::address, true));
    EXPECT_FALSE(Layout::sizedToText(Control::message, false));

    // In a window: the address ends where its box ends mirrored, whatever its text's width; the
    // centred symbol of a compact arrangement stays at its box.
    for (const Layout::Direction direction : {Layout::Direction::leftToRight, Layout::Direction::rightToLeft}) {
        const bool mirrored = direction == Layout::Direction::rightToLeft;
        Viewport viewport;
        viewport.setWindowSize({1280, 800});
        const Layout layout(viewport, {}, Layout::Upright::underDesign, direction);
        const Rect box = layout.box(Control::address);
        for (const int width : {1, 150, 400}) {
            const Point corner = layout.textCorner(Control::address, width);
            EXPECT_EQ(corner.y, box.y);
            EXPECT_EQ(mirrored ? corner.x + width : corner.x, mirrored ? box.x + box.width : box.x)
                << "mirrored " << mirrored << ", " << width << " wide";
        }
        Viewport phone(Viewport::Start::fit);
        phone.setWindowSize({360, 640});
        const Layout compact(phone, {}, Layout::Upright::underDesign, direction);
        EXPECT_EQ(compact.textCorner(Control::result, 10), compact.box(Control::result).topLeft());
    }
}

// The revealed symbol's ink on its box's centre: the shift from its line's centre, for a face
// that centres the line, and its origin, for one that draws it at an origin.
TEST(Layout, TheRevealedSymbolIsCentredByItsInk) {
    struct Case {
        const char* name;
        Layout::TextMeasures text;
        Layout::Offset shift;
    };
    // A line 100 wide, its ascent 80 and descent 20, in a box 300 by 200: the line centred puts
    // the origin at (100, 130).
    const Case cases[] = {
        {"inkCentredInItsLine", {100, 80, 20, {10, -70, 90, 10}}, {0, 0}},
        {"inkLeftAndHigh", {100, 80, 20, {0, -80, 60, -20}}, {20, 20}},
        {"inkPastItsAdvanceAndUnderTheLine", {100, 80, 20, {40, -40, 120, 40}}, {-30, -30}},
        {"inkWiderAndTallerThanTheBox", {100, 80, 20, {-150, -300, 250, 300}}, {0, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout::Offset shift = Layout::inkCentring(c.text);
        EXPECT_DOUBLE_EQ(shift.x, c.shift.x);
        EXPECT_DOUBLE_EQ(shift.y, c.shift.y);
        // Drawn at its origin, its ink's centre is the box's.
        const Layout::Offset origin = Layout::inkCentredOrigin(300, 200, c.text);
        EXPECT_DOUBLE_EQ(origin.x + (c.text.ink.left + c.text.ink.right) / 2, 150);
        EXPECT_DOUBLE_EQ(origin.y + (c.text.ink.top + c.text.ink.bottom) / 2, 100);
        EXPECT_DOUBLE_EQ(origin.x, 100 + c.shift.x);
        EXPECT_DOUBLE_EQ(origin.y, 130 + c.shift.y);
    }
}
