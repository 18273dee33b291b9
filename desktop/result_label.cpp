// SPDX-License-Identifier: GPL-3.0-or-later
// The revealed symbol's motion: the core's curve, sampled at each of the toolkit's animation
// frames, drawn scaled about the label's centre and faded.
#include "result_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QVariantAnimation>

#include "layout.h"

namespace zorbelio::desktop {

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent), revealMotion(new QVariantAnimation(this)) {
    revealMotion->setObjectName(QStringLiteral("revealMotion"));
    // Linear in time: the easing is the core's curve.
    revealMotion->setStartValue(0.0);
    revealMotion->setEndValue(double{revealDuration});
    revealMotion->setDuration(revealDuration);
    connect(revealMotion, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& elapsed) { show(clock_.step(elapsed.toDouble())); });
}

void ResultLabel::reveal(Motion motion) {
    revealMotion->stop();
    show(clock_.start(0, motion));
    if (clock_.running()) revealMotion->start();  // its last value is the end: it stops by itself
}

void ResultLabel::rest() {
    revealMotion->stop();
    clock_.stop();
    show(RevealFrame{});
}

void ResultLabel::show(const RevealFrame& frame) {
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

void ResultLabel::setCentred(bool centred) {
    if (centred == centred_) return;
    centred_ = centred;
    update();
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    if (frame_.atRest() && !centred_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setOpacity(frame_.opacity);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(frame_.scale, frame_.scale);
    painter.translate(-centre);
    if (centred_) {
        // The pictograph's own ink about the box's centre: fonts set their pictographs on
        // baselines and lines of their own, which would leave it off centre at this size.
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        const QFontMetricsF metrics(font());
        const QRectF ink = metrics.tightBoundingRect(text());
        const Layout::Offset origin = Layout::inkCentredOrigin(
            width(), height(),
            {.advance = metrics.horizontalAdvance(text()),
             .ascent = metrics.ascent(),
             .descent = metrics.descent(),
             .ink = {.left = ink.left(), .top = ink.top(), .right = ink.right(), .bottom = ink.bottom()}});
        painter.drawText(QPointF(origin.x, origin.y), text());
        return;
    }
    // As the label draws its plain text at rest.
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), text(),
                          foregroundRole());
}

}  // namespace zorbelio::desktop
