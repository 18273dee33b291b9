// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window over the whole of its screen.
#pragma once

#include <QMetaObject>
#include <QObject>

class QScreen;
class QWidget;

namespace zorbelio::desktop {

// Shows a top-level window full screen, panels included, and keeps it so: without a window
// manager, full screen means the screen's geometry, followed when the screen resizes or
// rotates and when the window moves to another screen. Owned by the window it covers.
class ScreenCover : public QObject {
    Q_OBJECT

public:
    explicit ScreenCover(QWidget* window);

    // Call once, in place of show().
    void show();

private:
    void follow(QScreen* screen);

    QWidget* window_;
    QMetaObject::Connection resized_;
};

}  // namespace zorbelio::desktop
