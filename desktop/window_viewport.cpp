// SPDX-License-Identifier: GPL-3.0-or-later
// The viewport's changes, as one signal.
#include "window_viewport.h"

#include "qt_types.h"

namespace zorbelio::desktop {

WindowViewport::WindowViewport(Viewport::Start start, QObject* parent) : QObject(parent), viewport_(start) {}

QPoint WindowViewport::offset() const { return toQPoint(viewport_.offset()); }

QPoint WindowViewport::map(QPoint design) const { return toQPoint(viewport_.map(fromQPoint(design))); }

QRect WindowViewport::map(const QRect& design) const { return toQRect(viewport_.map(fromQRect(design))); }

void WindowViewport::setWindowSize(QSize size) {
    // Mirrored, every box stands from the window's right edge: a new width moves it, even where
    // the mapping of the design stays as it was.
    const bool wider = size.width() != viewport_.windowSize().width;
    changedIf(viewport_.setWindowSize(fromQSize(size)) || (wider && direction_ == Layout::Direction::rightToLeft));
}
void WindowViewport::zoomIn() { changedIf(viewport_.zoomIn()); }
void WindowViewport::zoomOut() { changedIf(viewport_.zoomOut()); }
void WindowViewport::resetZoom() { changedIf(viewport_.resetZoom()); }

void WindowViewport::setDirection(Layout::Direction direction) {
    const bool turned = direction != direction_;
    direction_ = direction;
    changedIf(turned);
}

void WindowViewport::changedIf(bool moved) {
    if (moved) emit changed();
}

}  // namespace zorbelio::desktop
