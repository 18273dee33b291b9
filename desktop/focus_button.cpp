// SPDX-License-Identifier: GPL-3.0-or-later
// The button's own painting, then the focus frame over its edge while it has the focus;
// its keys, pressed once however long they are held.
#include "focus_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "focus_frame.h"
#include "qt_types.h"

namespace zorbelio::desktop {

FocusButton::FocusButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), frameWidth_(design::focusWidth) {}

void FocusButton::setFrameWidth(int pixels) {
    frameWidth_ = design::focusFrameWidth(pixels);
    update();
}

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    drawFocusFrame(painter, rect(), frameWidth_);
}

void FocusButton::keyPressEvent(QKeyEvent* event) {
    // Qt clicks on every Enter press, repeats included: held for a second, Enter would run
    // through the whole trick (on X11 the server may send repeats as presses alone; see
    // x11_hints.h).
    if (!held_.pressed(keyName(event->key()), event->isAutoRepeat())) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FocusButton::keyReleaseEvent(QKeyEvent* event) {
    held_.released(keyName(event->key()), event->isAutoRepeat());
    QPushButton::keyReleaseEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent* event) {
    held_.reset();  // its release goes to whichever control has the focus now
    QPushButton::focusOutEvent(event);
}

}  // namespace zorbelio::desktop
