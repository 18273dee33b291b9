// SPDX-License-Identifier: GPL-3.0-or-later
// The message label: the text shown, the words spoken, and the announcement after the click.
// What the screen-reader bridge is told is seen by the real-client test; here, when.
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include "accessibility.h"
#include "message_label.h"

using namespace zorbelio::desktop;

class MessageLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibility(); }

    void showsOneTextAndSpeaksTheOther();
    void announcesOnceAfterTheEventsOfTheClick();
};

void MessageLabelTest::showsOneTextAndSpeaksTheOther() {
    QWidget window;
    auto* label = new MessageLabel(&window);
    label->setMessage(QStringLiteral("Pensa un numero di 2 cifre,\nda 10 a 99"),
                      QStringLiteral("Pensa un numero di 2 cifre, da 10 a 99"));
    QCOMPARE(label->text(), QStringLiteral("Pensa un numero di 2 cifre,\nda 10 a 99"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(face->role(), QAccessible::Notification);  // spoken whenever it is shown again
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Pensa un numero di 2 cifre, da 10 a 99"));
}

void MessageLabelTest::announcesOnceAfterTheEventsOfTheClick() {
    QWidget window;
    auto* label = new MessageLabel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy announced(label, &MessageLabel::announced);
    label->setMessage(QStringLiteral("a"), QStringLiteral("a"));
    QCOMPARE(announced.size(), 0);  // not yet: a caption change in the same click must not cut it off
    QTRY_COMPARE(announced.size(), 1);
    label->setMessage(QStringLiteral("b"), QStringLiteral("b"));
    QTRY_COMPARE(announced.size(), 2);  // every message, even right after another
}

QTEST_MAIN(MessageLabelTest)
#include "message_label_test.moc"
