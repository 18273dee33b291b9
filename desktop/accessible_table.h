// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn table as screen readers see it: a table of 6 columns whose cells name a number
// and its symbol ("54 scorpione"), over the canvas, present (and empty) even with no table.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace zorbelio::desktop {

class TableCanvas;

class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTable(TableCanvas* canvas);
    ~AccessibleTable() override;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface: nothing is selectable, there are no headers.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int /*column*/) const override { return {}; }
    QString rowDescription(int /*row*/) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    TableCanvas* canvas() const;
    // The cells' accessible objects, made when first asked for, for the table drawn now.
    void makeCells() const;
    void dropCells() const;

    mutable QList<QAccessible::Id> cells_;
    mutable quint64 cellsFor_ = 0;  // the canvas's generation they were made for
};

}  // namespace zorbelio::desktop
