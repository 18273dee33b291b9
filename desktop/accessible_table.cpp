// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible table over the canvas, and its cells, read from the table it shows.
#include "accessible_table.h"

#include <QPointer>
#include <QWidget>

#include "accessibility.h"
#include "design.h"
#include "qt_types.h"
#include "table_canvas.h"

namespace zorbelio::desktop {

namespace {

// One cell: the canvas's cell `index`, valid while the canvas shows the same table.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(TableCanvas* canvas, int index)
        : canvas_(canvas), index_(index), generation_(canvas->generation()) {}

    bool isValid() const override {
        return canvas_ && canvas_->generation() == generation_ && index_ < int(canvas_->table().cells().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_.data()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && isValid() ? toQString(cell().name) : QString();
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    QRect rect() const override { return isValid() ? toScreenPixels(canvas_->screenRect(index_), canvas_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = isValid() && canvas_->hasFocus() && canvas_->currentCell() == index_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? cell().column : -1; }
    int rowIndex() const override { return isValid() ? cell().row : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const TableCell& cell() const { return canvas_->table().cells().at(index_); }

    QPointer<TableCanvas> canvas_;
    int index_;
    quint64 generation_;
};

}  // namespace

AccessibleTable::AccessibleTable(TableCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Table, toQString(canvas->name())) {}

AccessibleTable::~AccessibleTable() { dropCells(); }

TableCanvas* AccessibleTable::canvas() const { return static_cast<TableCanvas*>(widget()); }

void* AccessibleTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTable::state() const {
    // Always there: a screen reader that once saw it hidden would keep it so, since Qt 6.4
    // reports only "showing" when a widget is shown or hidden.
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = false;
    state.focusable = !canvas()->table().empty();
    return state;
}

QRect AccessibleTable::rect() const {
    return canvas()->table().empty() ? QRect() : toScreenPixels(QAccessibleWidget::rect(), canvas());
}

QString AccessibleTable::text(QAccessible::Text type) const {
    if (type == QAccessible::Name) return toQString(canvas()->name());
    return QAccessibleWidget::text(type);
}

int AccessibleTable::childCount() const { return int(canvas()->table().cells().size()); }

void AccessibleTable::makeCells() const {
    if (cellsFor_ == canvas()->generation() && cells_.size() == qsizetype(canvas()->table().cells().size())) return;
    dropCells();
    cellsFor_ = canvas()->generation();
    for (int i = 0; i < childCount(); ++i) {
        cells_.append(QAccessible::registerAccessibleInterface(new AccessibleCell(canvas(), i)));
    }
}

void AccessibleTable::dropCells() const {
    for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

QAccessibleInterface* AccessibleTable::child(int index) const {
    makeCells();
    return index >= 0 && index < cells_.size() ? QAccessible::accessibleInterface(cells_.at(index)) : nullptr;
}

int AccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    makeCells();
    for (int i = 0; i < cells_.size(); ++i) {
        if (QAccessible::accessibleInterface(cells_.at(i)) == child) return i;
    }
    return -1;
}

QAccessibleInterface* AccessibleTable::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        if (toScreenPixels(canvas()->screenRect(i), canvas()).contains(x, y)) return child(i);
    }
    return nullptr;
}

QAccessibleInterface* AccessibleTable::focusChild() const {
    return canvas()->hasFocus() ? child(canvas()->currentCell()) : nullptr;
}

QAccessibleInterface* AccessibleTable::cellAt(int row, int column) const {
    const int index = canvas()->table().cellAt(row, column);
    return index < 0 ? nullptr : child(index);
}

int AccessibleTable::columnCount() const { return canvas()->table().columnCount(); }

int AccessibleTable::rowCount() const { return canvas()->table().rowCount(); }

// A new table, or none: the cells are made again when next asked for.
void AccessibleTable::modelChange(QAccessibleTableModelChangeEvent* /*event*/) { dropCells(); }

}  // namespace zorbelio::desktop
