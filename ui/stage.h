// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the 800 x 600 design onto the window: one scale factor and one offset that every
// control, every font and every drawn text goes through.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

class Stage {
public:
    static constexpr QSize designSize{800, 600};
    // What the program starts with: the design at its own pixels, or fitted to the screen.
    enum class Start : std::uint8_t { design, fit };
    // The zoom levels Ctrl+Plus and Ctrl+Minus step through; the fit factor is the last.
    static constexpr std::array<double, 10> zoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};

    explicit Stage(Start start = Start::design);

    // Called by frmMain whenever the window's logical size changes; true if the mapping changed.
    bool setWindowSize(QSize size);
    // Called by frmMain on the zoom keys; each returns true if the mapping changed.
    bool zoomIn();
    bool zoomOut();
    bool resetZoom();

    // Design pixels to window pixels: scale, then offset (whole logical pixels).
    double scale() const { return scale_; }
    QPoint offset() const { return offset_; }
    // min(width / 800, height / 600): the largest scale that shows the whole design.
    double fitFactor() const;

    // Positions are rounded to whole logical pixels; a rectangle keeps its mapped edges,
    // so rectangles that touch in the design touch on the screen.
    QPoint map(QPoint design) const;
    QRect map(const QRect& design) const;
    // A font size in design pixels, scaled (at least 1).
    int pixels(int designPixels) const;

private:
    bool update();

    Start start_;
    std::optional<double> requested_;  // the zoom asked for; none: follow the fit
    QSize window_ = designSize;
    double scale_ = 1;
    QPoint offset_;
};
