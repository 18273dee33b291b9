// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's activation observer, as a signal.
#include "accessibility_watch.h"

AccessibilityWatch::AccessibilityWatch(QObject* parent) : QObject(parent) {
    QAccessible::installActivationObserver(this);
}

AccessibilityWatch::~AccessibilityWatch() { QAccessible::removeActivationObserver(this); }

void AccessibilityWatch::accessibilityActiveChanged(bool active) { emit activeChanged(active); }
