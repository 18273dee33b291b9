// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the 800 x 600 design onto the window: one scale factor and one offset that every
// control, every font and every drawn text goes through; and the zoom steps between the
// design's own size and the size that fills the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "design.h"
#include "geometry.h"
#include "length.h"

namespace zorbelio {

// Window sizes and mapped positions are a face's logical pixels (device-independent:
// Qt's, or a browser's CSS pixels), whole numbers.
class Viewport {
public:
    static constexpr Size designSize = design::size;
    // What the program starts with: the design at its own pixels, or fitted to the window.
    enum class Start : std::uint8_t { design, fit };
    // The zoom levels that zoomIn() and zoomOut() step through; the fit factor is the last.
    static constexpr std::array<double, 10> zoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};

    explicit Viewport(Start start = Start::design);

    // Whenever the window's size changes; a size below 1 x 1 counts as 1 x 1. Each of these
    // returns true if the mapping changed (and any change of a window smaller than the
    // design, whose layout is its own), and then everything mapped must be placed again.
    bool setWindowSize(Size size);
    // The zoom keys: a step larger or smaller, between the design's size and the fit (none
    // on a window smaller than the design, which always gets the fit); back to the start.
    bool zoomIn();
    bool zoomOut();
    bool resetZoom();

    // Design pixels to window pixels: scale, then offset.
    double scale() const { return scale_; }
    Point offset() const { return offset_; }
    // min(width / 800, height / 600): the largest scale that shows the whole design; as a
    // formula of the window, for the fitted design's formulas (layout.h) too.
    double fitFactor() const;
    static Length fitFactorFormula();
    // The offset that centres the design at a scale: as formulas of the window, which the
    // viewport works out for every centred scale and the fitted design's formulas use.
    struct OffsetFormula {
        Length x;
        Length y;
    };
    static OffsetFormula centringFormula(const Length& scale);
    // The window's size as last set.
    Size windowSize() const { return window_; }
    // Whether the design is at the fit factor, centred: the page always, --fit until a zoom
    // key; then Layout places the design by its fitted formulas, which map it the same way.
    bool fitted() const;

    // Positions are rounded to whole pixels; a rectangle keeps its mapped edges, so
    // rectangles that touch in the design touch on the screen.
    Point map(Point design) const;
    Rect map(const Rect& design) const;
    // A font size or line width in design pixels, scaled (at least 1).
    int pixels(int designPixels) const;

private:
    bool update();

    Start start_;
    std::optional<double> requested_;  // the zoom asked for; none: follow the fit
    Size window_ = designSize;
    double scale_ = 1;
    Point offset_;
};

}  // namespace zorbelio
