// SPDX-License-Identifier: GPL-3.0-or-later
// The design-to-window mapping: fit on small windows, the design's own pixels on large
// ones, fill on request, the zoom steps, and what survives a change of window size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "viewport.h"

using namespace zorbelio;

namespace {

constexpr Rect designRect{.x = 0, .y = 0, .width = 800, .height = 600};

bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct MapCase {
    const char* name;
    Size window;
    Viewport::Start start;
    double scale;
    Point offset;
    int drawingPixels;  // the 27-pixel drawing font, mapped
};

class ViewportMapping : public ::testing::TestWithParam<MapCase> {};

using Start = Viewport::Start;

}  // namespace

TEST_P(ViewportMapping, MapsTheWholeDesignOntoTheWindow) {
    const MapCase& c = GetParam();
    Viewport viewport(c.start);
    viewport.setWindowSize(c.window);
    EXPECT_DOUBLE_EQ(viewport.scale(), c.scale);
    EXPECT_EQ(viewport.offset(), c.offset);
    EXPECT_EQ(viewport.pixels(27), c.drawingPixels);
    EXPECT_TRUE(inside({.x = 0, .y = 0, .width = c.window.width, .height = c.window.height}, viewport.map(designRect)));
    const Point expected{.x = c.offset.x + int(std::lround(100 * c.scale)),
                         .y = c.offset.y + int(std::lround(30 * c.scale))};
    EXPECT_EQ(viewport.map(Point{.x = 100, .y = 30}), expected);
}

const MapCase mapCases[] = {
    MapCase{"designSize", {800, 600}, Start::design, 1.0, {0, 0}, 27},
    MapCase{"largerAsDesigned", {1280, 800}, Start::design, 1.0, {0, 0}, 27},
    MapCase{"fits640x480", {640, 480}, Start::design, 0.8, {0, 0}, 22},
    MapCase{"fits800x480Centred", {800, 480}, Start::design, 0.8, {80, 0}, 22},
    MapCase{"fits1024x576Centred", {1024, 576}, Start::design, 0.96, {128, 0}, 26},
    MapCase{"fits960x540Centred", {960, 540}, Start::design, 0.9, {120, 0}, 24},
    MapCase{"fitOn1920x1080", {1920, 1080}, Start::fit, 1.8, {240, 0}, 49},
    MapCase{"fitOn3840x2160", {3840, 2160}, Start::fit, 3.6, {480, 0}, 97},
    MapCase{"fitOnARotatedScreen", {1080, 1920}, Start::fit, 1.35, {0, 555}, 36},
    MapCase{"fitOn800x600", {800, 600}, Start::fit, 1.0, {0, 0}, 27},
    MapCase{"fitOnASmallScreen", {640, 480}, Start::fit, 0.8, {0, 0}, 22},
};

INSTANTIATE_TEST_SUITE_P(Windows, ViewportMapping, ::testing::ValuesIn(mapCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ZoomCase {
    const char* name;
    Viewport::Start start;
    std::string keys;  // + in, - out, 0 back to the start
    std::vector<double> scales;
};

class ViewportZoom : public ::testing::TestWithParam<ZoomCase> {};

}  // namespace

TEST_P(ViewportZoom, StepsBetweenTheDesignAndTheFit) {
    const ZoomCase& c = GetParam();
    Viewport viewport(c.start);
    viewport.setWindowSize({1920, 1080});
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        const double before = viewport.scale();
        bool changed = false;
        switch (c.keys[i]) {
        case '+': changed = viewport.zoomIn(); break;
        case '-': changed = viewport.zoomOut(); break;
        default: changed = viewport.resetZoom(); break;
        }
        EXPECT_DOUBLE_EQ(viewport.scale(), c.scales[i]) << "key " << i;
        EXPECT_EQ(changed, before != viewport.scale()) << "key " << i;
        // Zoomed, the design is centred; at its own size it keeps the top-left corner.
        EXPECT_EQ(viewport.offset().x == 0, viewport.scale() == 1.0) << "key " << i;
        EXPECT_TRUE(inside({.x = 0, .y = 0, .width = 1920, .height = 1080}, viewport.map(designRect)));
    }
}

const ZoomCase zoomCases[] = {
    ZoomCase{"inToTheFitAndNoFurther", Start::design, "+++++", {1.25, 1.5, 1.75, 1.8, 1.8}},
    ZoomCase{"outToTheDesignAndNoFurther", Start::fit, "-----", {1.75, 1.5, 1.25, 1.0, 1.0}},
    ZoomCase{"backToTheDesign", Start::design, "++0", {1.25, 1.5, 1.0}},
    ZoomCase{"backToTheFit", Start::fit, "--0", {1.75, 1.5, 1.8}},
};

INSTANTIATE_TEST_SUITE_P(Keys, ViewportZoom, ::testing::ValuesIn(zoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Viewport, ZoomKeysChangeNothingOnSmallWindows) {
    Viewport viewport;
    viewport.setWindowSize({640, 480});
    EXPECT_FALSE(viewport.zoomIn());
    EXPECT_FALSE(viewport.zoomOut());
    EXPECT_FALSE(viewport.resetZoom());
    EXPECT_DOUBLE_EQ(viewport.scale(), 0.8);
}

TEST(Viewport, RequestedZoomSurvivesWindowChanges) {
    Viewport zoomed;
    zoomed.setWindowSize({1920, 1080});
    zoomed.zoomIn();
    zoomed.zoomIn();
    EXPECT_DOUBLE_EQ(zoomed.scale(), 1.5);
    EXPECT_TRUE(zoomed.setWindowSize({1024, 768}));  // smaller than the zoom: fit
    EXPECT_DOUBLE_EQ(zoomed.scale(), 1.28);
    EXPECT_TRUE(zoomed.setWindowSize({1920, 1080}));
    EXPECT_DOUBLE_EQ(zoomed.scale(), 1.5);

    Viewport fitted(Viewport::Start::fit);
    fitted.setWindowSize({1920, 1080});
    EXPECT_TRUE(fitted.setWindowSize({3840, 2160}));  // the fit follows the window
    EXPECT_DOUBLE_EQ(fitted.scale(), 3.6);
    EXPECT_FALSE(fitted.setWindowSize({3840, 2160}));
}

TEST(Viewport, RectanglesKeepTheirSharedEdges) {
    // At 0.96 a 30-pixel row is 28.8 pixels: rows must still tile without gaps or overlaps.
    Viewport viewport;
    viewport.setWindowSize({1024, 576});
    for (int row = 0; row < 20; ++row) {
        const Rect upper = viewport.map(Rect{.x = 0, .y = 30 * row, .width = 50, .height = 30});
        const Rect lower = viewport.map(Rect{.x = 0, .y = 30 * (row + 1), .width = 50, .height = 30});
        EXPECT_EQ(upper.y + upper.height, lower.y) << "row " << row;
    }
}
