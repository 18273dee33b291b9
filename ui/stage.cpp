// SPDX-License-Identifier: GPL-3.0-or-later
// The design-to-window mapping and the zoom steps.
#include "stage.h"

#include <algorithm>
#include <cmath>

namespace {

// Scales this close count as equal: fit factors come from integer divisions.
constexpr double tolerance = 1e-9;

}  // namespace

Stage::Stage(Start start) : start_(start) {
    if (start_ == Start::design) requested_ = 1.0;
}

double Stage::fitFactor() const {
    return std::min(double(window_.width()) / designSize.width(), double(window_.height()) / designSize.height());
}

bool Stage::update() {
    const double fit = fitFactor();
    // A screen smaller than the design always gets the fit: the controls must be reachable.
    const double scale = fit < 1 ? fit : std::clamp(requested_.value_or(fit), 1.0, fit);
    // The design at its own size stays in the top-left corner; any other scale is centred.
    const bool designed = requested_ == 1.0 && fit >= 1;
    const QPoint offset = designed ? QPoint()
                                   : QPoint(int(std::lround((window_.width() - designSize.width() * scale) / 2)),
                                            int(std::lround((window_.height() - designSize.height() * scale) / 2)));
    if (std::abs(scale - scale_) < tolerance && offset == offset_) return false;
    scale_ = scale;
    offset_ = offset;
    return true;
}

bool Stage::setWindowSize(QSize size) {
    window_ = size.expandedTo(QSize(1, 1));
    return update();
}

bool Stage::zoomIn() {
    const double fit = fitFactor();
    if (fit <= 1 + tolerance) return false;  // the design already fills the screen, or more
    const auto next =
        std::find_if(zoomSteps.begin(), zoomSteps.end(), [this](double step) { return step > scale_ + tolerance; });
    if (next == zoomSteps.end() || *next >= fit - tolerance) {
        requested_.reset();  // the largest step: fill the screen, and keep filling it
    } else {
        requested_ = *next;
    }
    return update();
}

bool Stage::zoomOut() {
    if (fitFactor() <= 1 + tolerance) return false;
    const auto below =
        std::find_if(zoomSteps.rbegin(), zoomSteps.rend(), [this](double step) { return step < scale_ - tolerance; });
    requested_ = below == zoomSteps.rend() ? 1.0 : *below;
    return update();
}

bool Stage::resetZoom() {
    if (start_ == Start::fit) {
        requested_.reset();
    } else {
        requested_ = 1.0;
    }
    return update();
}

QPoint Stage::map(QPoint design) const {
    return {offset_.x() + int(std::lround(design.x() * scale_)), offset_.y() + int(std::lround(design.y() * scale_))};
}

QRect Stage::map(const QRect& design) const {
    const QPoint topLeft = map(design.topLeft());
    const QPoint end = map(design.topLeft() + QPoint(design.width(), design.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

int Stage::pixels(int designPixels) const { return std::max(1, int(std::lround(designPixels * scale_))); }
