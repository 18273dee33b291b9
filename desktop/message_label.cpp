// SPDX-License-Identifier: GPL-3.0-or-later
// The message label's text, its spoken form, and its announcement as a notification.
#include "message_label.h"

#include <QAccessible>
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

}  // namespace zorbelio::desktop
