// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas on its own: a printed table and its current cell, moved by the keys and framed;
// clearing; following the viewport.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "design.h"
#include "desktop_test_support.h"
#include "fonts.h"
#include "layout.h"
#include "pictographs.h"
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
    void packedCellsKeepEveryPictographApart_data();
    void packedCellsKeepEveryPictographApart();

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

void TableCanvasTest::packedCellsKeepEveryPictographApart_data() {
    QTest::addColumn<QSize>("size");
    // The tightest compact windows: the lying phones, whose height sets the rows' pitch, and
    // the smallest upright ones.
    for (const QSize size : {QSize(480, 320), QSize(640, 360), QSize(844, 390), QSize(320, 480), QSize(360, 640)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

// Every pictograph drawn above every other, tables of them column by column, and the gaps
// measured from the canvas's pixels: between a pictograph's ink and the one below it, a
// number's and its own pictograph's, and a pictograph's and the next column's number, at least
// 2 pixels and 8 % of the table's font.
void TableCanvasTest::packedCellsKeepEveryPictographApart() {
    QFETCH(QSize, size);
    // The window's blue behind the canvas, which draws only its texts.
    const QColor background(0, 0, 125);
    QPalette blue = window->palette();
    blue.setColor(QPalette::Window, background);
    window->setPalette(blue);
    window->setAutoFillBackground(true);
    window->resize(size);
    viewport->setWindowSize(size);
    const Layout layout(viewport->viewport());
    QVERIFY(layout.arrangement() != Layout::Arrangement::designed);
    const double least = std::max(2.0, 0.08 * layout.drawingPixels());
    const QColor white(255, 255, 255);
    const QColor yellow(255, 255, 0);
    // A pixel is a text's ink where the text covers half of it or more: nearer its colour than
    // the blue behind it or the other text's colour, counting each channel.
    const auto near = [&](QRgb pixel, const QColor& colour) {
        const auto distance = [pixel](const QColor& to) {
            return std::abs(qRed(pixel) - to.red()) + std::abs(qGreen(pixel) - to.green()) +
                   std::abs(qBlue(pixel) - to.blue());
        };
        const int own = distance(colour);
        return own < distance(background) && own < distance(colour == white ? yellow : white);
    };
    // Every ordered pair of the 32 symbols, one after the other down the columns: a cycle that
    // visits each pair once (each symbol i is followed by i + k for every k in turn).
    std::vector<char> order;
    const int count = int(symbolCharacters.size());
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < count; ++i) {
            order.push_back(symbolCharacters[i]);
            order.push_back(symbolCharacters[(i + k) % count]);
        }
    double closestRows = 1e9;
    double closestInCell = 1e9;
    double closestColumns = 1e9;
    std::size_t next = 0;
    while (next < order.size()) {
        // Down each column in turn, each column starting with the symbol the last one ended
        // with, so that no pair is missed.
        std::array<std::string, tableSize> entries;
        for (int column = 0; column < design::columns; ++column) {
            for (int n = column; n < tableSize; n += design::columns)
                entries[n] = std::string(1, order[next++ % order.size()]);
            next -= 1;
        }
        shown.draw(entries);
        const QImage image =
            window->grab(canvas->geometry()).toImage().scaled(canvas->size()).convertToFormat(QImage::Format_RGB32);
        const auto at = [&layout](int n, int x) {
            const Rect cell = design::cellBox(n);
            return layout.drawnInTable({.x = cell.x + x, .y = cell.y});
        };
        const int fontPixels = layout.drawingPixels();
        for (int n = 0; n < tableSize; ++n) {
            const Point number = at(n, 0);
            const Point symbol = at(n, design::symbolOffset);
            const int columnEnd = n % design::columns + 1 < design::columns ? at(n + 1, 0).x : image.width();
            // The rows of the pictograph's band that hold ink, from its centre down to the next
            // row's centre: the longest run without any is the gap.
            if (n + design::columns < tableSize) {
                const int from = symbol.y + int(0.64 * fontPixels);
                const int to = at(n + design::columns, 0).y + int(0.64 * fontPixels);
                int run = 0;
                int longest = 0;
                for (int y = from; y <= to && y < image.height(); ++y) {
                    bool inked = false;
                    for (int x = symbol.x; x < columnEnd && !inked; ++x) inked = near(image.pixel(x, y), yellow);
                    run = inked ? 0 : run + 1;
                    longest = std::max(longest, run);
                }
                closestRows = std::min(closestRows, double(longest));
            }
            // Along the cell's row: the number's last white, its pictograph's first yellow, its
            // last yellow, and the next number's first white.
            int numberRight = -1;
            int symbolLeft = image.width();
            int symbolRight = -1;
            int nextLeft = image.width();
            // Past the number's leading space: before it, the last column's widest pictographs
            // may reach (the gap to them is the columns' gap).
            const int ownFrom = number.x + int(numberLeadEm * fontPixels);
            const int top = number.y + int(0.2 * fontPixels);
            const int bottom = number.y + int(0.9 * fontPixels);
            for (int y = top; y < bottom && y < image.height(); ++y) {
                for (int x = number.x; x < std::min(columnEnd + fontPixels, image.width()); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (near(pixel, white)) {
                        if (x < symbol.x) numberRight = std::max(numberRight, x);
                        if (x >= columnEnd) nextLeft = std::min(nextLeft, x);
                    } else if (near(pixel, yellow) && x < columnEnd && x >= ownFrom) {
                        symbolLeft = std::min(symbolLeft, x);
                        symbolRight = std::max(symbolRight, x);
                    }
                }
            }
            if (numberRight >= 0) closestInCell = std::min(closestInCell, double(symbolLeft - numberRight - 1));
            if (columnEnd < image.width() && n + 1 < tableSize && symbolRight >= 0)
                closestColumns = std::min(closestColumns, double(nextLeft - symbolRight - 1));
        }
    }
    QVERIFY2(closestRows >= least,
             qPrintable(QStringLiteral("rows %1 px apart at the closest, under %2").arg(closestRows).arg(least)));
    QVERIFY2(closestInCell >= least,
             qPrintable(QStringLiteral("a number %1 px from its pictograph, under %2").arg(closestInCell).arg(least)));
    QVERIFY2(
        closestColumns >= least,
        qPrintable(QStringLiteral("a pictograph %1 px from the next number, under %2").arg(closestColumns).arg(least)));
}

QTEST_MAIN(TableCanvasTest)
#include "table_canvas_test.moc"
