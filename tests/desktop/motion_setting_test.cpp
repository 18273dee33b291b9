// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's animation setting through a settings portal of the test's own, on a session
// bus of its own (dbus-run-session): read at the start, followed when it changes, ignored when
// it is not a yes or no; and with animations off, the revealed symbol at rest in its first frame.
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtTest>
#include <memory>

#include "desktop_test_support.h"
#include "fake_clock.h"
#include "frmmain.h"
#include "motion_setting.h"
#include "scripted_random.h"

using namespace zorbelio;
using namespace zorbelio::desktop;
using zorbelio::fakes::FakeClock;
using zorbelio::fakes::ScriptedRandom;

namespace {

const QString group = QStringLiteral("org.gnome.desktop.interface");
const QString key = QStringLiteral("enable-animations");

// The portal's own connection to the bus: a call to a service of the caller's own connection
// would be answered in the call itself, not through the bus.
QDBusConnection portalBus() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
}

}  // namespace

// What the portal's Settings interface has of it: Read, which wraps its value in a second
// variant, and SettingChanged.
class FakeSettings : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettings(QObject* portal) : QDBusAbstractAdaptor(portal) { setAutoRelaySignals(true); }
    QVariant animations = true;  // none: the portal has no such setting
    int reads = 0;               // the questions answered

public slots:
    // D-Bus's names, as the portal has them.
    QDBusVariant Read(const QString& readGroup, const QString& readKey,  // NOLINT(readability-identifier-naming)
                      const QDBusMessage& message) {
        ++reads;
        if (readGroup != group || readKey != key || !animations.isValid()) {
            message.setDelayedReply(true);  // the error below is the answer
            portalBus().send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                      QStringLiteral("no such setting")));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(animations)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key,  // NOLINT(readability-identifier-naming)
                        const QDBusVariant& value);
};

class MotionSettingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsThePortalAtTheStart_data();
    void readsThePortalAtTheStart();
    void followsTheSettingWhenItChanges();
    void withAnimationsOffTheRevealIsAtRestInItsFirstFrame();

private:
    QObject portal;
    FakeSettings* settings = nullptr;
};

void MotionSettingTest::initTestCase() {
    QDBusConnection bus = portalBus();
    QVERIFY2(bus.isConnected(), "no session bus: run under dbus-run-session");
    settings = new FakeSettings(&portal);
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
}

void MotionSettingTest::readsThePortalAtTheStart_data() {
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("motion");
    QTest::newRow("animations on") << QVariant(true) << int(Motion::full);
    QTest::newRow("animations off") << QVariant(false) << int(Motion::reduced);
    QTest::newRow("no such setting") << QVariant() << int(Motion::full);
    QTest::newRow("not a yes or no") << QVariant(QStringLiteral("false")) << int(Motion::full);
}

void MotionSettingTest::readsThePortalAtTheStart() {
    QFETCH(QVariant, setting);
    QFETCH(int, motion);
    settings->animations = setting;
    const int before = settings->reads;
    MotionSetting read;
    QCOMPARE(read.motion(), Motion::full);  // until the portal answers
    QTRY_COMPARE(settings->reads, before + 1);
    // Its answer has come once the answer to a later question has: the portal answers in turn.
    settings->animations = false;
    MotionSetting later;
    QTRY_COMPARE(later.motion(), Motion::reduced);
    QCOMPARE(int(read.motion()), motion);
}

void MotionSettingTest::followsTheSettingWhenItChanges() {
    settings->animations = true;
    const int before = settings->reads;
    MotionSetting followed;
    QTRY_COMPARE(settings->reads, before + 1);  // asked after it began to listen
    emit settings->SettingChanged(group, key, QDBusVariant(false));
    QTRY_COMPARE(followed.motion(), Motion::reduced);
    // Another key of the group is passed over: its change has come once the answer to a later
    // question has, as the portal sends in turn.
    emit settings->SettingChanged(group, QStringLiteral("cursor-size"), QDBusVariant(true));
    settings->animations = false;
    MotionSetting later;
    QTRY_COMPARE(later.motion(), Motion::reduced);
    QCOMPARE(followed.motion(), Motion::reduced);
    emit settings->SettingChanged(group, key, QDBusVariant(true));
    QTRY_COMPARE(followed.motion(), Motion::full);
}

void MotionSettingTest::withAnimationsOffTheRevealIsAtRestInItsFirstFrame() {
    settings->animations = false;
    auto scripted = std::make_unique<ScriptedRandom>(std::vector<float>(89, 0.3f));
    ScriptedRandom* random = scripted.get();
    frmMain window(std::move(scripted), Viewport::Start::design, Language::italian,
                   std::make_unique<FakeClock>(stepPressInterval));  // a player's pace
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* setting = window.findChild<MotionSetting*>();
    QVERIFY(setting);
    QTRY_COMPARE(setting->motion(), Motion::reduced);
    random->push({0.25f});
    auto* step = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    for (int click = 0; click < 5; ++click) QTest::mouseClick(step, Qt::LeftButton);
    auto* result = window.findChild<QLabel*>(QStringLiteral("lblResult"));
    QVERIFY(result->isVisible());
    QCOMPARE(result->property("revealScale").toDouble(), 1.0);
    QCOMPARE(result->property("revealOpacity").toDouble(), 1.0);
    QCOMPARE(window.findChild<QVariantAnimation*>(QStringLiteral("revealMotion"))->state(),
             QAbstractAnimation::Stopped);
    QVERIFY(testing::count(testing::logicalShot(window), result->geometry(), QColor(0, 255, 255)) > 100);
}

QTEST_MAIN(MotionSettingTest)
#include "motion_setting_test.moc"
