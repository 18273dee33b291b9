// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the installed SVG, at the sizes window managers ask for.
#include <QtTest>

#include "app_icon.h"

using zorbelio::desktop::applicationIcon;

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void isTheInstalledIconAtEverySize();
};

void AppIconTest::isTheInstalledIconAtEverySize() {
    const QIcon icon = applicationIcon();
    QVERIFY(!icon.isNull());
    for (const int side : {16, 24, 32, 48, 64, 128})
        QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
    // The eye of the installed SVG: the program's blue at the corner's inside, cyan iris.
    const QImage image = icon.pixmap(64, 64).toImage();
    QCOMPARE(image.pixelColor(8, 8), QColor(0, 0, 125));
    QCOMPARE(image.pixelColor(24, 32), QColor(0, 255, 255));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
