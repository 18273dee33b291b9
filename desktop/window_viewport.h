// SPDX-License-Identifier: GPL-3.0-or-later
// The window's viewport, which tells every control when the mapping changes.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "layout.h"
#include "viewport.h"

namespace zorbelio::desktop {

// The one Viewport of the window, in Qt's logical pixels, and the direction its language is
// written in. Every change of window size, zoom or direction goes through here, and each one
// that moves the mapping emits changed() once, so that each control places itself again
// without any caller having to remember it.
class WindowViewport : public QObject {
    Q_OBJECT

public:
    explicit WindowViewport(Viewport::Start start, QObject* parent = nullptr);

    const Viewport& viewport() const { return viewport_; }
    // The window's layout as it stands, mirrored for a language written right to left.
    Layout layout() const { return Layout(viewport_, {}, Layout::Upright::underDesign, direction_); }
    Layout::Direction direction() const { return direction_; }
    double scale() const { return viewport_.scale(); }
    QPoint offset() const;
    QPoint map(QPoint design) const;
    QRect map(const QRect& design) const;
    int pixels(int designPixels) const { return viewport_.pixels(designPixels); }

    void setWindowSize(QSize size);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void setDirection(Layout::Direction direction);

signals:
    // The scale or the offset changed: everything mapped must be placed again.
    void changed();

private:
    void changedIf(bool moved);

    Viewport viewport_;
    Layout::Direction direction_ = Layout::Direction::leftToRight;
};

}  // namespace zorbelio::desktop
