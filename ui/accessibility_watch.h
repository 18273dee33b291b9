// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when assistive technologies (a screen reader, a magnifier) are turned on or off.
#pragma once

#include <QAccessible>
#include <QObject>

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
