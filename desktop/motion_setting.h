// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop asks for less motion: GNOME's org.gnome.desktop.interface
// enable-animations, as the settings portal (org.freedesktop.portal.Settings) gives it over
// the session bus, followed while the program runs. Without a bus or a portal, and until the
// portal answers, full motion.
#pragma once

#include <QObject>

#include "reveal.h"

class QDBusVariant;
class QVariant;

namespace zorbelio::desktop {

class MotionSetting : public QObject {
    Q_OBJECT

public:
    // Asks the portal as soon as the event loop runs, without waiting for its answer.
    explicit MotionSetting(QObject* parent = nullptr);

    // Read at each reveal, so that a change of the setting holds from the next one.
    Motion motion() const { return motion_; }

private slots:
    // The portal's signal: some setting changed (connected by name, as D-Bus signals are).
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void ask();
    void take(const QVariant& value);

    Motion motion_ = Motion::full;
};

}  // namespace zorbelio::desktop
