// SPDX-License-Identifier: GPL-3.0-or-later
// The table as screen readers see it: present when empty, 100 named cells at their places
// while a table is shown, the current cell as the focused one, stale cells after a clear.
#include <QAccessible>
#include <QtTest>

#include "accessibility.h"
#include "desktop_test_support.h"
#include "table_canvas.h"
#include "window_viewport.h"

using namespace zorbelio;
using namespace zorbelio::desktop;

class AccessibleTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibility(); }
    void init();
    void cleanup();

    void withoutATableItIsThereAndEmpty();
    void cellsAreNamedAtTheirPlaces_data();
    void cellsAreNamedAtTheirPlaces();
    void theCurrentCellIsTheFocusedOne();
    void cellsOfAClearedTableAreStale();

private:
    void drawTable() { shown.draw(); }
    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(canvas); }

    testing::DrawnTable shown;
    std::unique_ptr<QWidget> window;
    WindowViewport* viewport = nullptr;
    TableCanvas* canvas = nullptr;
};

void AccessibleTableTest::init() {
    window = std::make_unique<QWidget>();
    window->resize(1100, 700);  // fitted at 1.167, centred: cells on fractional design pixels
    viewport = new WindowViewport(Viewport::Start::fit, window.get());
    viewport->setWindowSize(window->size());
    canvas = new TableCanvas(*viewport, shown, window.get());
    shown.canvas = canvas;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void AccessibleTableTest::cleanup() {
    shown.canvas = nullptr;
    shown.clear();  // each test starts with no table
    window.reset();
}

void AccessibleTableTest::withoutATableItIsThereAndEmpty() {
    QAccessibleInterface* face = table();
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Table);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("tabella dei numeri e dei simboli"));
    QVERIFY(!face->state().invisible);  // never hidden: a reader that once saw it so would keep it so
    QVERIFY(!face->state().focusable);
    QCOMPARE(face->childCount(), 0);
    QCOMPARE(face->tableInterface()->rowCount(), 0);
    QCOMPARE(face->tableInterface()->columnCount(), 0);
    QVERIFY(!face->tableInterface()->cellAt(0, 0));
    QVERIFY(face->rect().isEmpty());
}

void AccessibleTableTest::cellsAreNamedAtTheirPlaces_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "0 quadrato nero";
    QTest::newRow("1") << 1 << "1 sagittario";
    QTest::newRow("54") << 54 << "54 quadrato nero";
    QTest::newRow("95") << 95 << "95 sagittario";
    QTest::newRow("99") << 99 << "99 quadrato nero";
}

void AccessibleTableTest::cellsAreNamedAtTheirPlaces() {
    QFETCH(int, number);
    QFETCH(QString, name);
    drawTable();
    QAccessibleInterface* face = table();
    QAccessibleTableInterface* grid = face->tableInterface();
    QCOMPARE(face->childCount(), 100);
    QCOMPARE(grid->rowCount(), 17);
    QCOMPARE(grid->columnCount(), 6);
    QVERIFY(face->state().focusable);
    QVERIFY(!face->rect().isEmpty());
    QVERIFY(!grid->cellAt(16, 4));  // past 99
    QAccessibleInterface* cell = grid->cellAt(number / 6, number % 6);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), number / 6);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), number % 6);
    QCOMPARE(face->indexOfChild(cell), number);
    QCOMPARE(cell->parent(), face);
    const QRect mapped = viewport->map(QRect(100 * (number % 6), 30 * (number / 6), 100, 30));
    QCOMPARE(cell->rect(), QRect(window->mapToGlobal(mapped.topLeft()), mapped.size()));
    // A point in the cell finds the cell.
    QCOMPARE(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

void AccessibleTableTest::theCurrentCellIsTheFocusedOne() {
    drawTable();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QAccessibleInterface* face = table();
    QVERIFY(!face->focusChild());  // the table has no focus yet
    canvas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas, Qt::Key_Down);
    QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(face->focusChild(), face->child(7));
    QVERIFY(face->child(7)->state().focused);
    QVERIFY(!face->child(0)->state().focused);
}

void AccessibleTableTest::cellsOfAClearedTableAreStale() {
    drawTable();
    QAccessibleInterface* cell = table()->child(54);
    QVERIFY(cell->isValid());
    shown.clear();
    QCOMPARE(table()->childCount(), 0);
    QVERIFY(!table()->child(54));
    drawTable();  // a new deal: new cells, of the new table
    QCOMPARE(table()->childCount(), 100);
    QCOMPARE(table()->child(54)->text(QAccessible::Name), QStringLiteral("54 quadrato nero"));
}

QTEST_MAIN(AccessibleTableTest)
#include "accessible_table_test.moc"
