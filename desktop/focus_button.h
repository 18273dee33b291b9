// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that shows the keyboard focus with a clear frame, not the style's faint tint,
// and that a held key presses once.
#pragma once

#include <QPushButton>

#include "input.h"

namespace zorbelio::desktop {

class FocusButton : public QPushButton {
    Q_OBJECT

public:
    FocusButton(const QString& text, QWidget* parent);

    // The focus frame's width in pixels (never under the minimum), for the zoom in force.
    void setFrameWidth(int pixels);
    int frameWidth() const { return frameWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int frameWidth_;
    HeldKey held_;  // the pressing key that is down, pressed while this had the focus
};

}  // namespace zorbelio::desktop
