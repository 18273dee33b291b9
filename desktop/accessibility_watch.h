// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when assistive technologies (a screen reader, a magnifier) are turned on or off, and
// keeps the window where the keyboard can find it while they are on.
#pragma once

#include <QAccessible>
#include <QObject>

class QWidget;

namespace zorbelio::desktop {

// Qt turns its accessibility bridge on when the desktop's AT-SPI bus reports assistive
// technologies enabled (IsEnabled or ScreenReaderEnabled), which it learns after the event
// loop starts, and off again when they go.
class AccessibilityWatch : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit AccessibilityWatch(QObject* parent);
    ~AccessibilityWatch() override;
    AccessibilityWatch(const AccessibilityWatch&) = delete;
    AccessibilityWatch& operator=(const AccessibilityWatch&) = delete;

    void accessibilityActiveChanged(bool active) override;

signals:
    // On the event thread, whenever Qt's bridge turns on or off.
    void activeChanged(bool active);
};

// Keeps a top-level window out of the taskbar and the pager, as designed; but window
// managers then leave it out of Alt+Tab too, and a player without a mouse could not come
// back to it. So while assistive technologies are on, it is an ordinary window that the
// taskbar and Alt+Tab list. Call once, before the window is first shown.
void listWhileAssisted(QWidget* window);

}  // namespace zorbelio::desktop
