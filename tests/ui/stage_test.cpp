// SPDX-License-Identifier: GPL-3.0-or-later
// The design-to-window mapping: fit on small screens, the design's own pixels on large
// ones, fill on request, the zoom steps, and what survives a change of screen.
#include <QtTest>

#include "stage.h"

namespace {

const QRect designRect(QPoint(0, 0), Stage::designSize);

}  // namespace

class StageTest : public QObject {
    Q_OBJECT

private slots:
    void mapsDesignOntoWindow_data();
    void mapsDesignOntoWindow();
    void zoomStepsBetweenDesignAndFit_data();
    void zoomStepsBetweenDesignAndFit();
    void zoomKeysChangeNothingOnSmallScreens();
    void requestedZoomSurvivesScreenChanges();
    void rectanglesKeepTheirSharedEdges();
};

void StageTest::mapsDesignOntoWindow_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("drawingPixels");  // the 27-pixel drawing font, mapped
    QTest::newRow("design size") << QSize(800, 600) << false << 1.0 << QPoint(0, 0) << 27;
    QTest::newRow("larger, as designed") << QSize(1280, 800) << false << 1.0 << QPoint(0, 0) << 27;
    QTest::newRow("640x480 fits") << QSize(640, 480) << false << 0.8 << QPoint(0, 0) << 22;
    QTest::newRow("800x480 fits, centred") << QSize(800, 480) << false << 0.8 << QPoint(80, 0) << 22;
    QTest::newRow("1024x576 fits, centred") << QSize(1024, 576) << false << 0.96 << QPoint(128, 0) << 26;
    QTest::newRow("960x540 fits, centred") << QSize(960, 540) << false << 0.9 << QPoint(120, 0) << 24;
    QTest::newRow("--fit on 1920x1080") << QSize(1920, 1080) << true << 1.8 << QPoint(240, 0) << 49;
    QTest::newRow("--fit on 3840x2160") << QSize(3840, 2160) << true << 3.6 << QPoint(480, 0) << 97;
    QTest::newRow("--fit on a rotated screen") << QSize(1080, 1920) << true << 1.35 << QPoint(0, 555) << 36;
    QTest::newRow("--fit on 800x600") << QSize(800, 600) << true << 1.0 << QPoint(0, 0) << 27;
    QTest::newRow("--fit on a small screen") << QSize(640, 480) << true << 0.8 << QPoint(0, 0) << 22;
}

void StageTest::mapsDesignOntoWindow() {
    QFETCH(QSize, window);
    QFETCH(bool, fit);
    QFETCH(double, scale);
    QFETCH(QPoint, offset);
    QFETCH(int, drawingPixels);
    Stage stage(fit ? Stage::Start::fit : Stage::Start::design);
    stage.setWindowSize(window);
    QCOMPARE(stage.scale(), scale);
    QCOMPARE(stage.offset(), offset);
    QCOMPARE(stage.pixels(27), drawingPixels);
    // The whole design is on screen, whatever the size.
    QVERIFY(QRect(QPoint(0, 0), window).contains(stage.map(designRect)));
    QCOMPARE(stage.map(QPoint(100, 30)), offset + QPoint(qRound(100 * scale), qRound(30 * scale)));
}

void StageTest::zoomStepsBetweenDesignAndFit_data() {
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QString>("keys");  // + in, - out, 0 back to the start
    QTest::addColumn<QList<double>>("scales");
    using Scales = QList<double>;
    QTest::newRow("in to the fit and no further") << false << "+++++" << Scales{1.25, 1.5, 1.75, 1.8, 1.8};
    QTest::newRow("out to the design and no further") << true << "-----" << Scales{1.75, 1.5, 1.25, 1.0, 1.0};
    QTest::newRow("back to the design") << false << "++0" << Scales{1.25, 1.5, 1.0};
    QTest::newRow("back to the fit") << true << "--0" << Scales{1.75, 1.5, 1.8};
}

void StageTest::zoomStepsBetweenDesignAndFit() {
    QFETCH(bool, fit);
    QFETCH(QString, keys);
    QFETCH(QList<double>, scales);
    Stage stage(fit ? Stage::Start::fit : Stage::Start::design);
    stage.setWindowSize(QSize(1920, 1080));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const double before = stage.scale();
        bool changed = false;
        switch (keys.at(i).toLatin1()) {
        case '+': changed = stage.zoomIn(); break;
        case '-': changed = stage.zoomOut(); break;
        default: changed = stage.resetZoom(); break;
        }
        QCOMPARE(stage.scale(), scales.at(i));
        QCOMPARE(changed, before != stage.scale());
        // Zoomed, the design is centred; at its own size it keeps the top-left corner.
        const bool designed = stage.scale() == 1.0;
        QCOMPARE(stage.offset().x() == 0, designed);
        QVERIFY(QRect(0, 0, 1920, 1080).contains(stage.map(designRect)));
    }
}

void StageTest::zoomKeysChangeNothingOnSmallScreens() {
    Stage stage;
    stage.setWindowSize(QSize(640, 480));
    QVERIFY(!stage.zoomIn());
    QVERIFY(!stage.zoomOut());
    QVERIFY(!stage.resetZoom());
    QCOMPARE(stage.scale(), 0.8);
}

void StageTest::requestedZoomSurvivesScreenChanges() {
    Stage zoomed;
    zoomed.setWindowSize(QSize(1920, 1080));
    zoomed.zoomIn();
    zoomed.zoomIn();
    QCOMPARE(zoomed.scale(), 1.5);
    QVERIFY(zoomed.setWindowSize(QSize(1024, 768)));  // smaller than the zoom: fit
    QCOMPARE(zoomed.scale(), 1.28);
    QVERIFY(zoomed.setWindowSize(QSize(1920, 1080)));
    QCOMPARE(zoomed.scale(), 1.5);

    Stage fitted(Stage::Start::fit);
    fitted.setWindowSize(QSize(1920, 1080));
    QVERIFY(fitted.setWindowSize(QSize(3840, 2160)));  // the fit follows the screen
    QCOMPARE(fitted.scale(), 3.6);
    QVERIFY(!fitted.setWindowSize(QSize(3840, 2160)));
}

void StageTest::rectanglesKeepTheirSharedEdges() {
    // At 0.96 a 30-pixel row is 28.8 pixels: rows must still tile without gaps or overlaps.
    Stage stage;
    stage.setWindowSize(QSize(1024, 576));
    for (int row = 0; row < 20; ++row) {
        const QRect upper = stage.map(QRect(0, 30 * row, 50, 30));
        const QRect lower = stage.map(QRect(0, 30 * (row + 1), 50, 30));
        QCOMPARE(upper.bottom() + 1, lower.top());
    }
}

QTEST_APPLESS_MAIN(StageTest)
#include "stage_test.moc"
