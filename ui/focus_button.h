// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that shows the keyboard focus with a clear frame, not the style's faint tint.
#pragma once

#include <QPushButton>

class FocusButton : public QPushButton {
    Q_OBJECT

public:
    FocusButton(const QString& text, QWidget* parent);

    // The frame's width in pixels; frmMain sets it from the zoom.
    void setFrameWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int frameWidth_;
};
