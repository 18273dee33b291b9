// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface beneath the controls: paints the screen's display list (what the table
// renderer printed, in design pixels) at the layout's places and the window's scale. While a
// table is shown it is also the keyboard's way through it: a current cell, moved by the arrow
// keys, framed on screen and told to screen readers.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "display_list.h"
#include "screen.h"
#include "table_model.h"

namespace zorbelio::desktop {

class WindowViewport;

class TableCanvas : public QWidget {
    Q_OBJECT

public:
    // The viewport and the screen must outlive the canvas; frmMain owns them both. The canvas
    // shows the screen's display list, table and current cell, passes the table's keys to it,
    // and follows the viewport's changes by itself.
    TableCanvas(const WindowViewport& viewport, Screen& screen, QWidget* parent);

    // The display list and the table have changed together: a table was drawn (its cells
    // become readable, and the canvas joins the Tab order after the buttons, with the screen's
    // current cell) or erased (the cells go, and the table leaves the Tab order; the window
    // moves the focus on, as the core says).
    void tableChanged();
    // The screen's current cell moved: framed on screen and told to screen readers.
    void currentChanged();
    bool isEmpty() const { return printed_.isEmpty(); }

    // The table shown, empty before a deal and after a clear.
    const TableModel& table() const { return table_; }
    // The table's name, in the screen's language.
    const std::string& name() const { return screen_.state().tableName; }
    // The cell the arrow keys move, or -1.
    int currentCell() const { return table_.empty() ? -1 : screen_.state().currentCell; }
    // A cell's place on the screen, in global logical pixels; empty for no cell.
    QRect screenRect(int index) const;
    // Goes up by one whenever the cells change: what was read of them before is stale.
    quint64 generation() const { return generation_; }

signals:
    // Screen readers have been told of a new table, or of none.
    void cellsChanged();
    // Screen readers have been told that this cell is the current one (it has the focus).
    void currentCellAnnounced(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // One printed text of the display list, in Qt's types, made once for each table (its weight
    // and place are the core's Painting's, at each paint).
    struct Printed {
        QString text;  // the number text, or the symbol character (FontBook draws its pictograph)
        QString face;  // the designed face
        bool symbol;   // in the symbol face: drawn as its pictograph
        QColor colour;
    };
    // What painting one text needs: the text as drawn, its font and its measures.
    struct Face {
        QString text;
        QFont font;
        double ascent = 0;
        double height = 0;
    };

    // One printed text rendered once at the current size and pixel ratio, then copied at
    // every paint: Qt caches no glyph above 64 pixels, and drawing a fitted 4K table from
    // outlines costs 20 ms a frame. A table has at most 100 numbers and 32 symbols.
    struct Sprite {
        QImage image;
        QPoint offset;  // of the image's top-left from the cell's corner, logical pixels
    };

    // Takes the mapped area and repaints everything at the new size from what was printed.
    void followViewport();
    Face faceFor(const Printed& item, int pixelSize, bool bold) const;
    QRect cellArea(int index) const;  // window pixels, relative to the canvas (the table's box)
    void announceCurrent();
    void announceCells();
    const Sprite& spriteFor(const Printed& item, int pixelSize, qreal ratio, bool bold);

    const WindowViewport& viewport_;
    Screen& screen_;
    const DisplayList& drawing_;  // the screen's
    const TableModel& table_;     // the screen's
    QList<Printed> printed_;
    mutable QHash<QString, QHash<int, Face>> faces_;  // the text faces, by name, then pixel size and weight
    QHash<QString, Sprite> sprites_;                  // by face, colour and text, at one size and ratio
    int spritePixels_ = 0;
    qreal spriteRatio_ = 0;
    int framed_ = 0;  // the current cell as last framed, whose frame a move takes away
    quint64 generation_ = 0;
};

}  // namespace zorbelio::desktop
