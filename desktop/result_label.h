// SPDX-License-Identifier: GPL-3.0-or-later
// The result label: the revealed symbol, which appears with the reveal's motion (reveal.h) on
// the toolkit's animation clock, and then holds still.
#pragma once

#include <QLabel>

#include "reveal.h"

class QVariantAnimation;

namespace zorbelio::desktop {

class ResultLabel : public QLabel {
    Q_OBJECT
    // The frame drawn now: the symbol's size as a part of its own, about the label's centre,
    // and its opacity; both 1 at rest.
    Q_PROPERTY(qreal revealScale READ revealScale)
    Q_PROPERTY(qreal revealOpacity READ revealOpacity)

public:
    explicit ResultLabel(QWidget* parent);

    // The symbol begins to show: its motion runs from the first frame, or with less motion
    // the symbol is at rest at once. The label's box is its resting one throughout.
    void reveal(Motion motion);
    // The symbol goes: no motion is left running.
    void rest();
    // Whether the symbol's ink is centred in the label's box (a box the layout gives, larger
    // than the symbol), rather than drawn as the label draws its text.
    void setCentred(bool centred);

    qreal revealScale() const { return frame_.scale; }
    qreal revealOpacity() const { return frame_.opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show(const RevealFrame& frame);

    QVariantAnimation* revealMotion = nullptr;  // its value: the milliseconds since the reveal
    RevealClock clock_;
    RevealFrame frame_;
    bool centred_ = false;
};

}  // namespace zorbelio::desktop
