// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys: the zoom keys, the keypad's too, from any control; keys that are not
// theirs; Alt+F4.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "window_keys.h"
#include "window_viewport.h"

using namespace zorbelio;
using namespace zorbelio::desktop;

// Sends key presses to a focused button inside a real, active window, so that each result shows
// the press was taken up from a child control and acted on the window. The zoom cases are rows of
// a table, and Qt Test runs init() and cleanup() around each row, so no zoom carries over to the
// next. The viewport's scale and its changed signal tell what a zoom key did; the window's
// visibility tells what F4 did.
class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void zoomKeys_data();
    void zoomKeys();
    void altF4ClosesTheWindow();

private:
    std::unique_ptr<QWidget> window;
    WindowViewport* viewport = nullptr;
    QPushButton* control = nullptr;  // has the focus, as a button or the table would
};

void WindowKeysTest::init() {
    window = std::make_unique<QWidget>();
    window->resize(1600, 1200);  // room for zooms up to 2
    viewport = new WindowViewport(Viewport::Start::design, window.get());
    viewport->setWindowSize(window->size());
    addWindowKeys(window.get(), *viewport);
    control = new QPushButton(QStringLiteral("PROVACI"), window.get());
    window->show();
    window->activateWindow();
    // The button gets the keyboard focus once its window is active, so this wait comes before
    // setFocus().
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control->setFocus();
}

void WindowKeysTest::zoomKeys_data() {
    QTest::addColumn<QString>("before");  // zoom steps taken first: + in
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("scale");
    // An int, so that | gives an int too: a value must have exactly its column's type.
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+Plus") << "" << int(Qt::Key_Plus) << ctrl << 1.25;
    QTest::newRow("Ctrl+=") << "" << int(Qt::Key_Equal) << ctrl << 1.25;  // and so Ctrl+Shift+= (the real-window test)
    QTest::newRow("the keypad's Ctrl+Plus") << "" << int(Qt::Key_Plus) << (ctrl | int(Qt::KeypadModifier)) << 1.25;
    QTest::newRow("Ctrl+Minus") << "++" << int(Qt::Key_Minus) << ctrl << 1.25;
    QTest::newRow("the keypad's Ctrl+Minus") << "++" << int(Qt::Key_Minus) << (ctrl | int(Qt::KeypadModifier)) << 1.25;
    QTest::newRow("Ctrl+0") << "++" << int(Qt::Key_0) << ctrl << 1.0;
    QTest::newRow("Plus alone does nothing") << "" << int(Qt::Key_Plus) << 0 << 1.0;
    QTest::newRow("Ctrl+Alt+Plus does nothing") << "" << int(Qt::Key_Plus) << (ctrl | int(Qt::AltModifier)) << 1.0;
    // Starts at 1.5, as a wrong reset would not show from 1.0.
    QTest::newRow("Alt+0 does nothing") << "++" << int(Qt::Key_0) << int(Qt::AltModifier) << 1.5;
}

void WindowKeysTest::zoomKeys() {
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, scale);
    // The length alone counts: "++" goes from 1.0 through 1.25 to 1.5.
    for (int i = 0; i < before.size(); ++i) viewport->zoomIn();
    // Made after those steps, so their signals are not counted.
    QSignalSpy changed(viewport, &WindowViewport::changed);
    const double was = viewport->scale();
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(viewport->scale(), scale);
    QCOMPARE(changed.size(), was == scale ? 0 : 1);  // one signal for each change, none without
}

void WindowKeysTest::altF4ClosesTheWindow() {
    QVERIFY(window->isVisible());
    QTest::keyClick(control, Qt::Key_F4, Qt::ControlModifier);  // not this one
    QVERIFY(window->isVisible());
    QTest::keyClick(control, Qt::Key_F4, Qt::AltModifier);
    // Closing hides the window but does not delete it; cleanup() does that.
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
