// SPDX-License-Identifier: GPL-3.0-or-later
// The window over its screen, following the screen's geometry.
#include "screen_cover.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorbelio::desktop {

ScreenCover::ScreenCover(QWidget* window) : QObject(window), window_(window) {}

void ScreenCover::show() {
    follow(window_->screen());
    window_->winId();  // the native window exists now, still unmapped
    connect(window_->windowHandle(), &QWindow::screenChanged, this, &ScreenCover::follow);
    window_->showFullScreen();
}

void ScreenCover::follow(QScreen* screen) {
    disconnect(resized_);
    if (!screen) return;
    resized_ = connect(screen, &QScreen::geometryChanged, window_, qOverload<const QRect&>(&QWidget::setGeometry));
    window_->setGeometry(screen->geometry());
}

}  // namespace zorbelio::desktop
