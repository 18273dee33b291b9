// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's activation observer, as a signal; the window's taskbar state that follows it.
#include "accessibility_watch.h"

#include <QWidget>

#include "x11_hints.h"

namespace zorbelio::desktop {

AccessibilityWatch::AccessibilityWatch(QObject* parent) : QObject(parent) {
    QAccessible::installActivationObserver(this);
}

AccessibilityWatch::~AccessibilityWatch() { QAccessible::removeActivationObserver(this); }

void AccessibilityWatch::accessibilityActiveChanged(bool active) { emit activeChanged(active); }

void listWhileAssisted(QWidget* window) {
    setSkipTaskbar(window, !QAccessible::isActive());
    auto* watch = new AccessibilityWatch(window);
    QObject::connect(watch, &AccessibilityWatch::activeChanged, window,
                     [window](bool active) { setSkipTaskbar(window, !active); });
}

}  // namespace zorbelio::desktop
