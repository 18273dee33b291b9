// SPDX-License-Identifier: GPL-3.0-or-later
// The message label's text, its spoken form, and its announcement as a notification.
#include "message_label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

namespace zorbelio::desktop {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {}

void MessageLabel::setMessage(const QString& shown, const QString& spoken) {
    setText(shown);
    setAccessibleName(spoken);
    QTimer::singleShot(0, this, [this] {
        QAccessibleEvent shownAgain(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shownAgain);
        emit announced();
    });
}

void MessageLabel::paintEvent(QPaintEvent* event) {
    if (layoutDirection() != Qt::RightToLeft) {
        QLabel::paintEvent(event);
        return;
    }
    // Each line laid out as the label lays out its lines (wrapped at words within the box, a
    // leading between lines, each line on a whole pixel), but in a paragraph that runs right
    // to left.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRectF box = contentsRect();
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = -leading;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        layout.draw(&painter, box.topLeft());
    }
}

}  // namespace zorbelio::desktop
