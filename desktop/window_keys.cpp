// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys as actions with standard key sequences.
#include "window_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

#include "window_viewport.h"

namespace zorbelio::desktop {

namespace {

QAction* addAction(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

}  // namespace

void addWindowKeys(QWidget* window, WindowViewport& viewport) {
    // One sequence for each key, no more: Qt matches a typed key against every sequence the
    // layout can make of it (Ctrl+Shift+= is also Ctrl+=, the keypad's plus is Ctrl++), and a
    // key that matches two of them would be ambiguous and do nothing.
    QObject::connect(
        addAction(window, "zoomIn", {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
        &QAction::triggered, &viewport, &WindowViewport::zoomIn);
    QObject::connect(addAction(window, "zoomOut", {QKeySequence(QKeySequence::ZoomOut)}), &QAction::triggered,
                     &viewport, &WindowViewport::zoomOut);
    QObject::connect(addAction(window, "resetZoom", {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered,
                     &viewport, &WindowViewport::resetZoom);
    QObject::connect(addAction(window, "closeWindow", {QKeySequence(Qt::ALT | Qt::Key_F4)}), &QAction::triggered,
                     window, &QWidget::close);
}

}  // namespace zorbelio::desktop
