// SPDX-License-Identifier: GPL-3.0-or-later
// The button's own painting, then the focus frame over its edge while it has the focus;
// its keys, pressed once however long they are held.
#include "focus_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "focus_frame.h"

namespace zorbelio::desktop {

namespace {

// The keys that press a button: Enter acts on its press, Space on its release.
bool pressesButton(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

}  // namespace

FocusButton::FocusButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), frameWidth_(design::focusWidth) {}

void FocusButton::setFrameWidth(int pixels) {
    frameWidth_ = focusFrameWidth(pixels);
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
    // through the whole trick. A repeat is one Qt marks so, or a press of the key that is
    // still down (on X11 the server sends repeats as presses alone; see x11_hints.h).
    if (pressesButton(event->key())) {
        if (event->isAutoRepeat() || event->key() == heldKey_) {
            event->accept();
            return;
        }
        heldKey_ = event->key();
    }
    QPushButton::keyPressEvent(event);
}

void FocusButton::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && event->key() == heldKey_) heldKey_ = 0;
    QPushButton::keyReleaseEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent* event) {
    heldKey_ = 0;  // its release goes to whichever control has the focus now
    QPushButton::focusOutEvent(event);
}

}  // namespace zorbelio::desktop
