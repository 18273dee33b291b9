// SPDX-License-Identifier: GPL-3.0-or-later
// The message label's text, its spoken form, and its announcement as a notification.
#include "message_label.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QTimer>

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
    QPainter painter(this);
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceRightToLeft;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace zorbelio::desktop
