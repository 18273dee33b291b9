// SPDX-License-Identifier: GPL-3.0-or-later
// The focus button: a held key presses it once, and its focus shows as a solid frame.
#include <QSignalSpy>
#include <QtTest>

#include "design.h"
#include "desktop_test_support.h"
#include "focus_button.h"
#include "qt_types.h"

using namespace zorbelio;
using namespace zorbelio::desktop;

class FocusButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void heldKeyPressesOnce_data();
    void heldKeyPressesOnce();
    void focusShowsAsASolidFrame_data();
    void focusShowsAsASolidFrame();

private:
    static QImage look(FocusButton* button) { return testing::logicalShot(*button); }

    std::unique_ptr<QWidget> window;
    FocusButton* first = nullptr;
    FocusButton* second = nullptr;
};

void FocusButtonTest::init() {
    window = std::make_unique<QWidget>();
    first = new FocusButton(QStringLiteral("PROVACI"), window.get());
    second = new FocusButton(QStringLiteral("ESCI"), window.get());
    for (FocusButton* button : {first, second}) button->setAutoDefault(true);  // Enter presses it, as in the window
    first->setGeometry(10, 10, 123, 32);
    second->setGeometry(10, 60, 123, 32);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    first->setFocus(Qt::TabFocusReason);
}

void FocusButtonTest::heldKeyPressesOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pairs");  // repeats as marked release and press pairs, or presses alone
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const auto& [name, key] : keys) {
        QTest::addRow("%s repeated in pairs", name) << int(key) << true;
        QTest::addRow("%s repeated as presses", name) << int(key) << false;
    }
}

void FocusButtonTest::heldKeyPressesOnce() {
    QFETCH(int, key);
    QFETCH(bool, pairs);
    // As a held key arrives: one press, then repeats, then one release. Qt marks repeats
    // that come as release and press pairs (X11's plain repeats, Wayland's); X11's
    // detectable repeats are presses alone, unmarked.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(first, &event);
    };
    QSignalSpy clicks(first, &QPushButton::clicked);
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 30; ++i) {
        if (pairs) send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, pairs);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 1);
    // Released, the next press is a press again.
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 2);
}

void FocusButtonTest::focusShowsAsASolidFrame_data() {
    QTest::addColumn<int>("width");  // asked for
    QTest::addColumn<int>("drawn");
    QTest::newRow("the design's 3") << 3 << 3;
    QTest::newRow("zoomed to 6") << 6 << 6;
    QTest::newRow("never thinner than 2") << 1 << 2;
}

void FocusButtonTest::focusShowsAsASolidFrame() {
    QFETCH(int, width);
    QFETCH(int, drawn);
    first->setFrameWidth(width);
    const QImage focused = look(first);
    second->setFocus(Qt::TabFocusReason);
    const QImage unfocused = look(first);
    const QColor frame = toQColor(design::focusColour);
    const int h = focused.height();
    QVERIFY(testing::framed(focused, frame, drawn));
    QVERIFY(focused.pixelColor(drawn + 1, h / 2) != frame);  // a frame, not a fill
    QVERIFY(unfocused.pixelColor(0, h / 2) != frame);        // unfocused, the edge is the button's own
    QVERIFY(look(second).pixelColor(0, h / 2) == frame);     // the focus went to the other button
}

QTEST_MAIN(FocusButtonTest)
#include "focus_button_test.moc"
