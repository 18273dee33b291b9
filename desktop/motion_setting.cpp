// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's animation setting through the settings portal: one asynchronous Read at the
// start, then its SettingChanged signal.
#include "motion_setting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace zorbelio::desktop {

namespace {

const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settings = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.gnome.desktop.interface");
const QString key = QStringLiteral("enable-animations");

// A variant's value, out of the variants it may come wrapped in: Read wraps it twice.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

MotionSetting::MotionSetting(QObject* parent) : QObject(parent) {
    // Once the event loop runs: the window's start waits for nothing of the bus.
    QMetaObject::invokeMethod(this, &MotionSetting::ask, Qt::QueuedConnection);
}

void MotionSetting::ask() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(portal, portalPath, settings, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    // Read, not ReadOne: every portal version has it.
    QDBusMessage read = QDBusMessage::createMethodCall(portal, portalPath, settings, QStringLiteral("Read"));
    read << group << key;
    read.setAutoStartService(false);  // no portal started for this: the desktop's is running or none is
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        const QDBusPendingReply<QDBusVariant> reply = *answered;
        if (!reply.isError()) take(reply.value().variant());  // no portal, or no such setting: full motion
        answered->deleteLater();
    });
}

void MotionSetting::settingChanged(const QString& changedGroup, const QString& changedKey, const QDBusVariant& value) {
    if (changedGroup == group && changedKey == key) take(value.variant());
}

void MotionSetting::take(const QVariant& value) {
    const QVariant setting = unwrapped(value);
    if (setting.metaType() != QMetaType::fromType<bool>()) return;
    const Motion motion = setting.toBool() ? Motion::full : Motion::reduced;
    motion_ = motion;
}

}  // namespace zorbelio::desktop
