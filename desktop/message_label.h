// SPDX-License-Identifier: GPL-3.0-or-later
// The message label: every new message is announced to screen readers (its accessible
// object, a notification, is made in accessibility.cpp).
#pragma once

#include <QLabel>

namespace zorbelio::desktop {

class MessageLabel : public QLabel {
    Q_OBJECT

public:
    explicit MessageLabel(QWidget* parent);

    // Shows `shown` and gives screen readers `spoken` (the same words, its line breaks read
    // as pauses, with what the picture says and the words do not); then announces it,
    // after the events of the click that set it, so a caption change does not cut it off.
    void setMessage(const QString& shown, const QString& spoken);

signals:
    // The new message has been announced to screen readers (shown again, as a notification).
    void announced();
};

}  // namespace zorbelio::desktop
