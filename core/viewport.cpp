// SPDX-License-Identifier: GPL-3.0-or-later
// The design-to-window mapping and the zoom steps.
#include "viewport.h"

#include <algorithm>
#include <cmath>

namespace zorbelio {

namespace {

// Scales this close count as equal: fit factors come from integer divisions.
constexpr double tolerance = 1e-9;

}  // namespace

Viewport::Viewport(Start start) : start_(start) {
    if (start_ == Start::design) requested_ = 1.0;
}

Length Viewport::fitFactorFormula() {
    return min(Length::windowWidth() / designSize.width, Length::windowHeight() / designSize.height);
}

Viewport::OffsetFormula Viewport::centringFormula(const Length& scale) {
    return {.x = rounded((Length::windowWidth() - scale * designSize.width) / 2),
            .y = rounded((Length::windowHeight() - scale * designSize.height) / 2)};
}

double Viewport::fitFactor() const {
    static const Length formula = fitFactorFormula();
    return formula.value({.width = double(window_.width), .height = double(window_.height)});
}

bool Viewport::fitted() const {
    const bool designed = requested_ == 1.0 && fitFactor() >= 1;  // at its own size, in the corner
    return !designed && std::abs(scale_ - fitFactor()) < tolerance;
}

bool Viewport::update() {
    const double fit = fitFactor();
    // A window smaller than the design always gets the fit: the controls must be reachable.
    const double scale = fit < 1 ? fit : std::clamp(requested_.value_or(fit), 1.0, fit);
    // The design at its own size stays in the top-left corner; any other scale is centred.
    const bool designed = requested_ == 1.0 && fit >= 1;
    Point offset;
    if (!designed) {
        const OffsetFormula centred = centringFormula(Length(scale));
        const WindowMetrics window{.width = double(window_.width), .height = double(window_.height)};
        offset = {.x = wholePixels(centred.x.value(window)), .y = wholePixels(centred.y.value(window))};
    }
    if (std::abs(scale - scale_) < tolerance && offset == offset_) return false;
    scale_ = scale;
    offset_ = offset;
    return true;
}

bool Viewport::setWindowSize(Size size) {
    const Size before = window_;
    window_ = {.width = std::max(1, size.width), .height = std::max(1, size.height)};
    const bool compact = window_.width < designSize.width || window_.height < designSize.height;
    return update() || (compact && window_ != before);
}

bool Viewport::zoomIn() {
    const double fit = fitFactor();
    if (fit <= 1 + tolerance) return false;  // the design already fills the window, or more
    const auto next =
        std::find_if(zoomSteps.begin(), zoomSteps.end(), [this](double step) { return step > scale_ + tolerance; });
    if (next == zoomSteps.end() || *next >= fit - tolerance) {
        requested_.reset();  // the largest step: fill the window, and keep filling it
    } else {
        requested_ = *next;
    }
    return update();
}

bool Viewport::zoomOut() {
    if (fitFactor() <= 1 + tolerance) return false;
    const auto below =
        std::find_if(zoomSteps.rbegin(), zoomSteps.rend(), [this](double step) { return step < scale_ - tolerance; });
    requested_ = below == zoomSteps.rend() ? 1.0 : *below;
    return update();
}

bool Viewport::resetZoom() {
    if (start_ == Start::fit) {
        requested_.reset();
    } else {
        requested_ = 1.0;
    }
    return update();
}

Point Viewport::map(Point design) const {
    return {.x = offset_.x + wholePixels(design.x * scale_), .y = offset_.y + wholePixels(design.y * scale_)};
}

Rect Viewport::map(const Rect& design) const {
    return spanning(map(design.topLeft()), map(Point{.x = design.x + design.width, .y = design.y + design.height}));
}

int Viewport::pixels(int designPixels) const { return std::max(1, wholePixels(designPixels * scale_)); }

}  // namespace zorbelio
