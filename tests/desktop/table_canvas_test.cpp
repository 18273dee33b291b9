// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas on its own: a printed table and its current cell, moved by the keys and framed;
// clearing; following the viewport.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "design.h"
#include "desktop_test_support.h"
#include "qt_types.h"
#include "table_canvas.h"
#include "window_viewport.h"

using namespace zorbelio;
using namespace zorbelio::desktop;
using zorbelio::desktop::testing::count;

class TableCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowKeysMoveTheFramedCurrentCell();
    void keysWithModifiersAreLeftToTheWindow();
    void clearingTakesTheCellsAndLeavesTheTabOrder();
    void followsEveryChangeOfTheViewport();

private:
    void drawTable() { shown.draw(); }
    void focusCanvas() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        canvas->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), canvas);
    }

    testing::DrawnTable shown;
    std::unique_ptr<QWidget> window;
    WindowViewport* viewport = nullptr;
    TableCanvas* canvas = nullptr;
    QPushButton* button = nullptr;  // something else to take the focus
};

void TableCanvasTest::init() {
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    viewport = new WindowViewport(Viewport::Start::design, window.get());
    viewport->setWindowSize(window->size());
    canvas = new TableCanvas(*viewport, shown, window.get());
    shown.canvas = canvas;
    button = new QPushButton(QStringLiteral("x"), window.get());
    button->move(700, 550);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TableCanvasTest::cleanup() {
    shown.canvas = nullptr;
    shown.clear();  // each test starts with no table
    window.reset();
}

void TableCanvasTest::arrowKeysMoveTheFramedCurrentCell() {
    QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);  // nothing to walk yet
    drawTable();
    QCOMPARE(canvas->focusPolicy(), Qt::TabFocus);
    const QImage unfocused = testing::logicalShot(*canvas);
    QSignalSpy announced(canvas, &TableCanvas::currentCellAnnounced);
    focusCanvas();
    QCOMPARE(canvas->currentCell(), 0);
    QTRY_COMPARE(announced.size(), 1);  // after Qt's own focus event for the table
    QCOMPARE(announced.last().at(0).toInt(), 0);
    // A frame around the current cell, in the focus colour; nothing else changes.
    const QImage focused = testing::logicalShot(*canvas);
    QVERIFY(count(focused, QRect(0, 0, 100, 30), toQColor(design::focusColour)) >= 2 * (2 * 100 + 2 * 26));
    QCOMPARE(focused.copy(QRect(0, 40, 600, 470)), unfocused.copy(QRect(0, 40, 600, 470)));

    struct Move {
        Qt::Key key;
        int cell;
    };
    for (const Move move : {Move{Qt::Key_Right, 1},
                            {Qt::Key_Down, 7},
                            {Qt::Key_End, 11},
                            {Qt::Key_Right, 11},
                            {Qt::Key_Home, 6},
                            {Qt::Key_Left, 6},
                            {Qt::Key_Up, 0},
                            {Qt::Key_Up, 0}}) {
        QTest::keyClick(canvas, move.key);
        QCOMPARE(canvas->currentCell(), move.cell);
        QCOMPARE(announced.last().at(0).toInt(), move.cell);
    }
    for (int row = 0; row < 17; ++row) QTest::keyClick(canvas, Qt::Key_Down);
    QCOMPARE(canvas->currentCell(), 96);  // the last row holds 96 to 99
    QTest::keyClick(canvas, Qt::Key_End);
    QCOMPARE(canvas->currentCell(), 99);
    QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(canvas->currentCell(), 99);  // no cell past 99
    // The frame went with the current cell: off the first, onto 99's.
    const QImage moved = testing::logicalShot(*canvas);
    QCOMPARE(count(moved, QRect(0, 0, 100, 30), toQColor(design::focusColour)), 0);
    QVERIFY(count(moved, QRect(300, 480, 100, 30), toQColor(design::focusColour)) > 400);
    QCOMPARE(canvas->screenRect(99), QRect(window->mapToGlobal(QPoint(300, 480)), QSize(100, 30)));
}

void TableCanvasTest::keysWithModifiersAreLeftToTheWindow() {
    drawTable();
    focusCanvas();
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(canvas->currentCell(), 0);
    QTest::keyClick(canvas, Qt::Key_Right, Qt::KeypadModifier);  // the keypad's arrows do move it
    QCOMPARE(canvas->currentCell(), 1);
}

void TableCanvasTest::clearingTakesTheCellsAndLeavesTheTabOrder() {
    drawTable();
    focusCanvas();
    QTest::keyClick(canvas, Qt::Key_Down);
    const quint64 drawn = canvas->generation();
    QSignalSpy changed(canvas, &TableCanvas::cellsChanged);
    shown.clear();
    QCOMPARE(changed.size(), 1);
    QVERIFY(canvas->generation() > drawn);
    QVERIFY(canvas->isEmpty());
    QVERIFY(canvas->table().empty());
    QCOMPARE(canvas->currentCell(), -1);
    QVERIFY(canvas->screenRect(0).isNull());
    QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);  // where its focus goes is the window's (frmMain's test)
    // A new table starts at its first cell again.
    drawTable();
    QCOMPARE(canvas->currentCell(), 0);
}

void TableCanvasTest::followsEveryChangeOfTheViewport() {
    drawTable();
    QCOMPARE(canvas->geometry(), toQRect(design::tableArea));
    window->resize(1600, 1200);
    viewport->setWindowSize(window->size());
    viewport->zoomIn();  // 1.25, centred
    QCOMPARE(canvas->geometry(), viewport->map(toQRect(design::tableArea)));
    QCOMPARE(canvas->screenRect(54), QRect(window->mapToGlobal(viewport->map(QRect(0, 270, 100, 30)).topLeft()),
                                           viewport->map(QRect(0, 270, 100, 30)).size()));
    // Painted again at the new size: the number 0 stands where the mapped cell is.
    const QImage image = testing::logicalShot(*window);
    QVERIFY(count(image, viewport->map(QRect(0, 0, 50, 30)), Qt::white) > 20);
    QVERIFY(count(image, viewport->map(QRect(50, 0, 50, 30)), Qt::yellow) > 20);
}

QTEST_MAIN(TableCanvasTest)
#include "table_canvas_test.moc"
