// SPDX-License-Identifier: GPL-3.0-or-later
// The message label: every new message is announced to screen readers (its accessible
// object, a notification, is made in accessibility.cpp); in a language written right to left,
// its lines run right to left.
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

protected:
    // Right to left, every line is laid out so, a line of digits alone too ("6 + 4 = 10"),
    // whatever its first letter: QLabel would take each text's direction from that.
    void paintEvent(QPaintEvent* event) override;

signals:
    // The new message has been announced to screen readers (shown again, as a notification).
    void announced();
};

}  // namespace zorbelio::desktop
