// SPDX-License-Identifier: GPL-3.0-or-later
// The button's own painting, then the focus frame over its edge while it has the focus.
#include "focus_button.h"

#include <QPainter>

#include "focus_frame.h"

FocusButton::FocusButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), frameWidth_(focusframe::designWidth) {}

void FocusButton::setFrameWidth(int pixels) {
    frameWidth_ = qMax(focusframe::minimumWidth, pixels);
    update();
}

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    focusframe::draw(painter, rect(), frameWidth_);
}
