// SPDX-License-Identifier: GPL-3.0-or-later
// The message label: the text shown, the words spoken, and the announcement after the click.
// What the screen-reader bridge is told is seen by the real-client test; here, when.
#include <QAccessible>
#include <QFont>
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
    void rightToLeftRunsEveryLineRightToLeft();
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

// Right to left, a line of digits alone runs right to left too, as the Arabic reader reads the
// sum: "6 + 4 = 10" is drawn as "10 = 4 + 6" reads from the left, each number itself from the
// left, whatever the text's first letter; left to right it is drawn as written.
void MessageLabelTest::rightToLeftRunsEveryLineRightToLeft() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(21);
    font.setBold(true);
    const auto drawn = [&font](Qt::LayoutDirection direction, const QString& text) {
        QWidget window;
        window.resize(300, 80);
        auto* label = new MessageLabel(&window);
        window.setLayoutDirection(direction);  // as the window's language sets it
        label->setFont(font);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
        label->setGeometry(0, 0, 300, 80);
        label->setText(text);
        return label->grab().toImage();
    };
    const QString sum = QStringLiteral("Esempio:\n6 + 4 = 10");
    const QImage rightToLeft = drawn(Qt::RightToLeft, sum);
    QVERIFY2(rightToLeft == drawn(Qt::LeftToRight, QStringLiteral(":Esempio\n10 = 4 + 6")),
             "right to left, the lines are not drawn as their right-to-left order reads");
    QVERIFY(drawn(Qt::LeftToRight, sum) != rightToLeft);
}

QTEST_MAIN(MessageLabelTest)
#include "message_label_test.moc"
